// The real main window with real decks on the manual output, for the play
// statistics: songs are counted by playing them past 45 % and letting the
// one-second timer tick, and the statistics are read from the files and
// lists they land in.
#pragma once
#include <QDir>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/modVariables.h"
#include "player/autodj/AutoDJOptions.h"
#include "player/decks/KeyLock.h"
#include "frame/startup/StartupVariables.h"
#include "player/decks/DeckTest.h"
#include "player/decks/PlayPause.h"
#include "player/window/PlayerVariables.h"
#include "songs/SongIDLookup.h"
#include "songs/SongINI.h"

namespace player_test {

class StatsTest : public DeckTest {
 protected:
  void SetUp() override {
    DeckTest::SetUp();
    modErrorHandling::sSessionDate = modErrorHandling::sSessionStamp = QStringLiteral("12-13-2026");
  }

  // A silent song of `seconds` (to 26 ms), made here: MPEG audio frames
  // (44100 Hz, mono, 32 kbit/s) holding nothing. The decks open a song by
  // its bytes; the statistics go by its name, so a name that is neither
  // MP3 nor Ogg makes a song whose plays are recorded nowhere.
  QString SilentSong(int seconds, const QString& name) {
    // One frame more than the seconds need: the decoder drops its start-up
    // delay, and the song must not come out a hair short of its seconds.
    const int frames = (seconds * 44100 + 1151) / 1152 + 1;
    QByteArray frame(104, '\0');  // 144 * 32000 / 44100 bytes, no padding
    frame[0] = char(0xff), frame[1] = char(0xfb), frame[2] = char(0x10), frame[3] = char(0xc0);
    return WriteFile(name, frame.repeated(frames));
  }

  // Loads `path` into `deck` (stopping what it holds) and starts it.
  void LoadAndPlay(int deck, const QString& path) {
    deck == 1 ? player::decks::StopPlayer1(*frm, true) : player::decks::StopPlayer2(*frm, true);
    ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, deck == 1, path, false)) << path.toStdString();
    deck == 1 ? player::decks::PlayP1(*frm) : player::decks::PlayP2(*frm);
  }
  // Puts the deck's song at `ms` and lets the one-second timer tick.
  void TickAt(int deck, int ms) {
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    Engine(deck).Stream_SetTime(d.lngStream, ms);
    frm->TimerOneSecond_Timer();
  }
  // Loads, plays and counts `path` on `deck` (at 80 % of the song).
  void Count(int deck, const QString& path) {
    LoadAndPlay(deck, path);
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    TickAt(deck, Engine(deck).Stream_GetLengthMs(d.lngStream) * 8 / 10);
  }

  // A key of the song's [SONG INFO] ("<none>" when it has no INI or key).
  static QString SongKey(const QString& path, const QString& key) {
    const QString id = songs::StripSongIDTag(songs::ReadSongComment(path));
    if (!songs::IsSongID(id)) return QStringLiteral("<none>");
    return modINIMod::ReadINI(QStringLiteral("SONG INFO"), key, QStringLiteral("<none>"), songs::SongINIFile(id));
  }
  static QString SongFolder(const QString& path) {
    return songs::SongINIFolder(songs::StripSongIDTag(songs::ReadSongComment(path)));
  }

  // The text of a profile file, "" when there is none.
  QString Text(const QString& path) { return QString::fromUtf8(ReadFile(Profile(path))); }

  // A row's cells from its own text to `last`.
  static QStringList Cells(controls::ListView& list, int row, int last) {
    QStringList cells{list.ListItems(row).Text()};
    for (int i = 1; i <= last; ++i) cells << list.ListItems(row).SubItems(i);
    return cells;
  }
  // Appends a row of `cells` (sub-items 1...).
  static void AppendRow(controls::ListView& list, const QStringList& cells) {
    controls::ListItem row = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
    for (int i = 0; i < cells.size(); ++i) row.setSubItems(i + 1, cells[i]);
  }
};

}  // namespace player_test
