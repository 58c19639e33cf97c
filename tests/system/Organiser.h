// The file organiser as a DJ reaches it, for the system tests: a profile
// with a watch folder and a folder to move songs to, and the places of the
// move-songs panel (More... > Manage Watch List).
#pragma once
#include <QDirIterator>
#include <QPoint>
#include <QString>
#include <QStringList>

#include "system/PlayerRun.h"

namespace system_test {

// Places on the main window, in pixels from its top left corner: the More
// button of the left column and its Manage Watch List entry; on the
// move-songs panel the first row of its From list, the arrows taking the
// selected song and every song to the To list, and Start; Yes of the
// question Start asks.
const QPoint kMoreButton{42, 165};
const QPoint kManageWatchList{184, 171};
const QPoint kFirstFromRow{192, 66};
const QPoint kOneToTheToList{543, 63};
const QPoint kAllToTheToList{543, 111};
const QPoint kStartButton{846, 357};
const QPoint kMoveYes{535, 229};

// The profile's one watch folder, scanned, and the folder songs are moved
// to, both given as folders ending in "/". The profile root lists the
// profile, as every root the profile window made does: a move follows the
// song in each listed profile's lists.
inline void SetUpOrganiser(PlayerRun& player, const QString& watch, const QString& moveTo) {
  player.WriteProfileFile("config/options/watchfolders.vlm", ("\"" + watch.chopped(1) + "\",\"Yes\"\r\n").toUtf8());
  player.WriteProfileFile("config/options/settings.ini",
                          ("[PROG SETTINGS]\r\nPLAYLISTVERSION=2.0\r\n[SONG SETTINGS]\r\nAUTOORGANIZEMOVEPATH=" +
                           moveTo.chopped(1) + "\r\n").toUtf8());
  player.WriteProfileFile("../profiles.vlm", "\"Default\",\"1/1/2026\",\"1/1/2026\"\r\n");
}

// Every song file below `folder`.
inline QStringList SongsIn(const QString& folder) {
  QStringList songs;
  for (QDirIterator it(folder, {"*.mp3", "*.ogg"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
    songs << it.next();
  return songs;
}

}  // namespace system_test
