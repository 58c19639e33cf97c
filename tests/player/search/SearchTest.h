// The real window on its Search page, reached as the DJ reaches it: a
// click on a slot's label, keys typed through the window, Enter; and the
// lists the searches read filled row by row.
#pragma once
#include <QTest>

#include "player/views/ViewsTest.h"
#include "songs/SongINI.h"

namespace player_test {

class SearchTest : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    for (controls::ListView* list : {&frm->lvwWatchFLDR(), &frm->lvwFull(), &frm->lvwIPod()}) list->ListItems.Clear();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    player::views::ShowPage(*frm, kSearch);
    QCoreApplication::processEvents();
  }

  controls::Label& Label(int slot) { return frm->lblSearches(slot); }
  controls::TextBox& Box(int slot) { return frm->txtSearchBox(slot); }
  controls::ListView& Results(int slot) { return frm->lvwSearch(slot); }

  // A click on the slot's label (its box comes up) or into its box when it
  // is up, then `text` typed over the box's selected text and Enter, all
  // through the window.
  void Search(int slot, const QString& text) {
    QWidget& target = Box(slot).isVisible() ? static_cast<QWidget&>(Box(slot)) : Label(slot);
    QTest::mouseClick(&target, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(Box(slot).hasFocus()) << slot;
    ASSERT_EQ(Box(slot).selectedText(), Box(slot).Text());
    if (text.isEmpty()) QTest::keyClick(frm->windowHandle(), Qt::Key_Backspace);
    Type(text);
    QTest::keyClick(frm->windowHandle(), Qt::Key_Return);
  }

  // `text` typed key by key through the window.
  void Type(const QString& text) {
    for (QChar c : text) QTest::keyClick(frm->windowHandle(), c.toLatin1());
  }

  // Column `column` of every result row, top to bottom.
  QStringList Column(int slot, int column) {
    QStringList cells;
    for (int i = 1; i <= Results(slot).ListItems.Count(); ++i)
      cells << (column == 0 ? Results(slot).ListItems(i).Text() : Results(slot).ListItems(i).SubItems(column));
    return cells;
  }
  QStringList Titles(int slot = 0) { return Column(slot, 2); }

  // A row with all six fields.
  static void AddRow(controls::ListView& list, const QString& bpm, const QString& title, const QString& artist,
                     const QString& path, const QString& time = QStringLiteral("03:00.0"),
                     const QString& genre = QStringLiteral("House")) {
    controls::ListItem item = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
    const QString cells[] = {bpm, title, artist, time, genre, path};
    for (int j = 1; j <= 6; ++j) item.setSubItems(j, cells[j - 1]);
  }

  // A copy of deck.mp3 tagged with the song ID `id`, whose per-song INI
  // holds `bpm` under BPM (no INI when `bpm` is null).
  QString SongWithBpm(const QString& as, const QString& title, const QString& id, const QString& bpm) {
    const QString path = Tagged(as, title, {}, QStringLiteral("Trance"), QStringLiteral("VLM:") + id);
    if (!bpm.isNull()) {
      songs::CreateSongINIFile(path, id);
      songs::SaveSongInfo(path, QStringLiteral("BPM"), bpm);
    }
    return path;
  }
};

}  // namespace player_test
