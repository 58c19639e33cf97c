// A main window over a fresh profile with a watch folder of tagged songs,
// a move folder, and HOME (the burn folder, the desktop) in the test's own
// folder.
#pragma once
#include <QDir>
#include <QRegularExpression>
#include <QTest>

#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "lists/FolderListFile.h"
#include "player/organiser/MoveState.h"
#include "player/panels/PanelSupport.h"
#include "player/support/PlayerFixture.h"
#include "player/views/PageSwitch.h"
#include "songs/clsMP3.h"

namespace player_test {

class OrganiserTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    oldHome_ = qgetenv("HOME");
    qputenv("HOME", (TempFolder() + "home").toUtf8());
    QDir().mkpath(TempFolder() + "home/Desktop");
    QDir().mkpath(Watch());
    lists::WriteFolderList(lists::WatchFoldersListFile(), {{Watch().chopped(1), "Yes"}});
  }
  void TearDown() override {
    PlayerTest::TearDown();
    qputenv("HOME", oldHome_);
  }

  QString Watch() const { return TempFolder() + "watch/"; }
  QString Music() const { return TempFolder() + "music"; }
  QString Home() const { return TempFolder() + "home/"; }

  struct Tags {
    QString title, artist, album, track, genre;
  };
  // A small MP3 song at `path` carrying `tags` in its ID3v1 tag.
  QString TaggedSong(const QString& path, const Tags& tags) {
    CopyFixture("songs/notag.mp3", path);
    songs::clsMP3 mp3;
    mp3.SetFilePath(path);
    mp3.SetTitle(tags.title);
    mp3.SetArtist(tags.artist);
    mp3.SetAlbum(tags.album);
    mp3.SetTrack(tags.track);
    mp3.SetGenre(tags.genre);
    return path;
  }
  // A row of a song list with the usual columns (Filename last).
  static void AddRow(controls::ListView& list, const QString& title, const QString& artist, const QString& path,
                     const QString& genre = "Rock") {
    const int columns = list.ColumnHeaders.Count();
    auto row = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
    row.setSubItems(1, "0.0");
    row.setSubItems(2, title);
    row.setSubItems(3, artist);
    row.setSubItems(4, "03:00.0");
    row.setSubItems(5, genre);
    row.setSubItems(columns - 1, path);
  }
  static QString PathOf(controls::ListView& list, int row) {
    return list.ListItems(row).SubItems(list.ColumnHeaders.Count() - 1);
  }

  // The DJ's way to the panel: the More menu's Manage Watch List.
  void OpenPanel() {
    ClickButton(Window(), 8);
    ClickButton(Window(), 107);
  }
  // A button of the move-songs panel, pressed and released.
  void Click(int Index, Qt::MouseButton button = Qt::LeftButton) {
    controls::PictureBox& box = Window().picMSButtons(Index);
    QTest::mousePress(&box, button, {}, Centre(box));
    QTest::mouseRelease(&box, button, {}, Centre(box));
  }
  // Start, then Yes in the question box.
  void StartMove() {
    Click(4);
    ClickButton(Window(), 102);
  }
  // The ticker's text without its spacing (it wraps the text by words).
  QString Ticker() { return QString(Window().lblMessage->Caption()).remove(QRegularExpression("\\s")); }
  bool Told(const QString& text) { return Ticker().contains(QString(text).remove(QRegularExpression("\\s"))); }

 private:
  QByteArray oldHome_;
};

}  // namespace player_test
