// The main window over a fresh profile with the library's files at hand:
// songs copied from the fixtures into a music folder, the media paths list,
// list files in format 2.0, and the ticker's messages as they are queued.
// The window's own timers stay still: a test ticks them.
#pragma once
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "frame/INI.h"
#include "frame/Messages.h"
#include "frame/ReplaceFile.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "lists/FolderListFile.h"
#include "lists/ListFileIO.h"
#include "lists/PlaylistFile.h"
#include "lists/PlaylistRowCells.h"
#include "player/support/PlayerFixture.h"

namespace player_test {

class LibraryTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    music = TempFolder() + "music/";
    QDir().mkpath(music);
    modVariables::sSongINIPath = Profile("config/songs/");
    QDir().mkpath(modVariables::sSongINIPath);
  }
  void TearDown() override {
    frame::SetMessageSink(nullptr);
    PlayerTest::TearDown();
  }

  // The window loaded, its timers still, the ticker's messages caught.
  player::frmPlayer& Loaded() {
    player::frmPlayer& frm = Load();
    for (platform::Timer* timer : {&frm.TimerShellWait, &frm.TimerOneSecond, &frm.TimerMessages})
      timer->setEnabled(false);
    frame::SetMessageSink([this](const frame::MessageRow& row) { messages.push_back(row); });
    return frm;
  }

  // A copy of fixture song `fixture` at `path` under the music folder.
  QString Song(const QString& path, const QString& fixture = "notag.mp3") {
    return CopyFixture("songs/" + fixture, music + path);
  }
  // The per-song INI of song ID `id` with the BPM `bpm`.
  void StoreBPM(const QString& id, const QString& bpm) {
    QDir().mkpath(modVariables::sSongINIPath + id);
    modINIMod::WriteINI("SONG INFO", "BPM", bpm, modVariables::sSongINIPath + id + "/" + id + ".ini");
  }
  void MediaFolders(const std::vector<lists::FolderRecord>& records) {
    lists::WriteFolderList(lists::MediaPathsListFile(), records);
  }
  // A list file of `rows` in playlists/.
  void ListFile(const QString& name, const std::vector<lists::StoredRow>& rows) {
    frame::ReplaceFile(Profile("playlists/" + name), lists::WritePlaylistV2(rows));
  }
  // `count` rows numbered from `first`, songs that need not exist.
  static std::vector<lists::StoredRow> Rows(int count, const QString& stem = "song", int first = 1) {
    std::vector<lists::StoredRow> rows;
    for (int i = first; i < first + count; ++i)
      rows.push_back({"0.0", stem + QString::number(i), "Artist", "03:00.0", "House",
                      "/m/" + stem + QString::number(i) + ".mp3"});
    return rows;
  }
  static QStringList Column(controls::ListView& list, int subItem) {
    QStringList cells;
    for (int i = 1; i <= list.ListItems.Count(); ++i)
      cells << (subItem == 0 ? list.ListItems(i).Text() : list.ListItems(i).SubItems(subItem));
    return cells;
  }
  QStringList MessageTexts() const {
    QStringList texts;
    for (const frame::MessageRow& row : messages) texts << row.Message;
    return texts;
  }

  QString music;
  std::vector<frame::MessageRow> messages;
};

}  // namespace player_test
