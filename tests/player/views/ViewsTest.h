// The real main window, loaded, with the song lists reached as the DJ
// reaches them: clicks on rows and headers, keys, the wheel, the panel
// buttons, and the window's timers ticking.
#pragma once
#include <QTest>
#include <QWheelEvent>

#include "frame/INI.h"
#include "player/decks/DeckTest.h"
#include "player/support/ListClicks.h"
#include "player/views/VisibleList.h"
#include "songs/clsMP3.h"

namespace player_test {

class ViewsTest : public DeckTest {
 protected:
  // The ticks run only when a test makes them, so every step is the test's.
  void SetUp() override {
    DeckTest::SetUp();
    HoldTheTicks(*frm);
  }

  // A copy of deck.mp3 named `as` with the given ID3 tag fields (its genre
  // stays "House" unless one is given).
  QString Tagged(const QString& as, const QString& title, const QString& artist = {}, const QString& genre = {},
                 const QString& comment = {}) {
    const QString path = Song("deck.mp3", as);
    songs::clsMP3 mp3;
    mp3.SetFilePath(path);
    mp3.ReadMP3Info();
    mp3.SetTitle(title);
    mp3.SetArtist(artist);
    if (!genre.isEmpty()) mp3.SetGenre(genre);
    mp3.SetComment(comment);
    return path;
  }

  // A song row with all six fields, numbered after the list's rows.
  static int AddSong(controls::ListView& list, const QString& path, const QString& bpm, const QString& title,
                     const QString& artist = QStringLiteral("Artist")) {
    const int n = list.ListItems.Count() + 1;
    controls::ListItem item = list.ListItems.Add(QString::number(n));
    item.setSubItems(1, bpm);
    item.setSubItems(2, title);
    item.setSubItems(3, artist);
    item.setSubItems(4, QStringLiteral("03:00.0"));
    item.setSubItems(5, QStringLiteral("House"));
    item.setSubItems(list.ColumnHeaders.Count() - 1, path);
    return n;
  }
  static void Fill(controls::ListView& list, int rows) {
    list.ListItems.Clear();
    for (int i = 1; i <= rows; ++i) AddSong(list, QStringLiteral("/m/%1.mp3").arg(i), "100.0", QString("Song %1").arg(i));
  }

  // The song list a page shows first, page by page (kSearch .. kIPod).
  controls::ListView& ListOfPage(int page) {
    switch (page) {
      case kSearch: return frm->lvwSearch(0);
      case kLibrary: return frm->lvwFull();
      case kMostPlayed: return frm->lvwMostPlayed();
      case kDJPlaylist: return frm->lvwDJPlaylist();
      case kAutoDJ: return frm->lvwAutoDJList();
      case kRequests: return frm->lvwRequests();
      case kWatch: return frm->lvwWatchFLDR();
      case kNotes: return frm->lvwNotes();
      case kFavorites: return frm->lvwFavSecSongs(0);
      case kNewSongs: return frm->lvwNewSongs(0);
      default: return frm->lvwIPod();
    }
  }

  static QWidget& ViewOf(controls::ListView& list) { return *list.View(); }
  // One wheel message over the list's view.
  static void Wheel(controls::ListView& list, int delta) {
    QWidget* viewport = list.View()->viewport();
    const QPointF at(10, 10);
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &event);
  }
  // A press and release of a panel button with `button`.
  void Press(int index, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(&frm->picPLMenu()(index), button, {}, QPoint(3, 3));
  }

  int SelectedRow(controls::ListView& list) {
    const auto item = list.SelectedItem();
    return item ? item->Index() : 0;
  }
  QString Info() const { return frm->lblPlaylistInfo()(2).Caption(); }
  QString Count() const { return frm->lblPlaylistInfo()(1).Caption(); }
  controls::ListView* Shown() { return player::views::GetVisibleList(*frm); }
  void FastTick() { frm->TimerSpectrum.Tick(); }
  void DisplayTick() { frm->TimerScrollTitles.Tick(); }
};

}  // namespace player_test
