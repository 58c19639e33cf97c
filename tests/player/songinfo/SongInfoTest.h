// The song-info panel on the real window: a Library of test songs, the
// panel reached as the DJ reaches it (a row clicked, the Song Info button,
// the menu's entries and the pages' buttons pressed with the mouse), and
// each song's per-song INI at hand.
#pragma once
#include <QComboBox>
#include <QDir>
#include <QFile>

#include "frame/INI.h"
#include "player/panels/PanelSupport.h"
#include "player/views/ViewsTest.h"
#include "songs/SongINI.h"
#include "songs/SongIdentity.h"

namespace player_test {

class SongInfoTest : public ViewsTest {
 protected:
  void SetUp() override {
    ViewsTest::SetUp();
    // Focus moves only inside the active window.
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    player::views::ShowPage(*frm, kLibrary);
    frm->lvwFull().ListItems.Clear();
    // Each output on its own card, so that the headphones may follow a deck.
    modVariables::iP1Device = 1;
    modVariables::iP2Device = 2;
    modVariables::iHPDevice = 3;
  }

  // A tagged copy of deck.mp3 (3 s) with a song ID and its per-song INI,
  // in the Library; its ID.
  QString Library(const QString& as, const QString& title = QStringLiteral("Night Drive")) {
    const QString path = Tagged(as, title, QStringLiteral("Velmora Test"));
    AddSong(frm->lvwFull(), path, QStringLiteral("120.0"), title);
    return songs::GetSongFileID(path);
  }
  QString PathOfRow(int row) {
    controls::ListView& list = frm->lvwFull();
    return list.ListItems(row).SubItems(list.ColumnHeaders.Count() - 1);
  }

  static QString Ini(const QString& id) { return songs::SongINIFile(id); }
  static QString Key(const QString& id, const QString& section, const QString& key) {
    return modINIMod::ReadINI(section, key, QStringLiteral("<missing>"), Ini(id));
  }
  static void SetKey(const QString& id, const QString& section, const QString& key, const QString& value) {
    modINIMod::WriteINI(section, key, value, Ini(id));
  }
  // The INI's lock file cannot be made, so no rewrite of the song's INI
  // can start (permissions do not stop the root user tests run as).
  static void RefuseIniWrites(const QString& id) {
    QFile::remove(Ini(id) + ".lock");
    ASSERT_TRUE(QDir().mkdir(Ini(id) + ".lock"));
  }

  // The row clicked, the Song Info button, then the menu's entry.
  void Open(int row, int entry) {
    ClickRow(frm->lvwFull(), row);
    ClickButton(*frm, 4);
    ASSERT_TRUE(frm->picPLMenu()(34).Visible());
    ClickButton(*frm, entry);
  }
  bool Shown(int page) { return frm->picPLMenu()(page).Visible(); }

  // A row of a drop-down list picked from its pop-up, as the DJ picks it.
  static void Pick(controls::ComboBox& box, int row) {
    box.setFocus();
    box.setCurrentIndex(row);
    emit box.activated(row);
  }
  QStringList CueRows() {
    QStringList rows;
    for (int i = 0; i < frm->cboSongInfo(0).ListCount(); ++i) rows << frm->cboSongInfo(0).List(i);
    return rows;
  }
  // The cue digits as "mmsst".
  QString CueDigits() {
    QString text;
    for (int box : {0, 1, 3, 4, 5}) text += QString::number(frm->picCueStartDigit(box).Picture().Number() - 1);
    return text;
  }
  // The pointer moved to `at` over `widget` with `held` buttons down.
  static void MoveTo(QWidget& widget, QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::NoButton, held,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
  }
  int HeadphoneTime() { return Time(3, modVariables::lngHPStream); }
  bool HeadphonesPaused() { return Paused(3, modVariables::lngHPChannel); }
};

}  // namespace player_test
