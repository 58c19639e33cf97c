// The real main window with songs on its decks (the engines on the manual
// output), for the tempo controls: the BPM tap, the beat lights, saving a
// tapped BPM, pitch match and the position bars. The clock is the fixture's
// fake clock, so a tap sequence is exact.
#pragma once
#include "player/decks/DeckTest.h"
#include "player/mixer/BeatLights.h"
#include "player/mixer/BpmTap.h"
#include "player/mixer/BpmTapCheck.h"
#include "songs/SongINI.h"
#include "songs/SongIDLookup.h"

namespace player_test {

class TempoTest : public DeckTest {
 protected:
  // A copy of fixture `name` loaded onto `deck` and playing (or paused at
  // its cue with `play` false).
  QString OnDeck(int deck, const QString& name = QStringLiteral("deck.mp3"), const QString& as = {},
                 bool play = true) {
    Play(deck, false);  // a playing deck takes no new song
    const QString path = Song(name, as.isEmpty() ? QStringLiteral("deck%1-%2").arg(deck).arg(name) : as);
    EXPECT_TRUE(player::decks::LoadSongByFilename(*frm, deck == 1, path, false)) << path.toStdString();
    if (play) Play(deck);
    return path;
  }
  void Play(int deck, bool on = true) {
    const qint32 channel = deck == 1 ? modVariables::lngP1Channel : modVariables::lngP2Channel;
    if (channel == 0) return;
    player::decks::DeckSound(deck).FSOUND_SetPaused(channel, !on);
  }

  // One press of the deck's tap key, `seconds` after the last clock reading.
  void Tap(int deck, double seconds) {
    clock.Advance(seconds);
    deck == 1 ? player::mixer::TapBPMPlayer1(*frm) : player::mixer::TapBPMPlayer2(*frm);
  }
  // A fresh run: a first tap long after anything before, then `more` taps
  // `seconds` apart.
  void Run(int deck, double seconds, int more) {
    Tap(deck, 5.0);
    for (int i = 0; i < more; ++i) Tap(deck, seconds);
  }

  int Frame(int deck) const { return player::mixer::BeatFrame(*frm, deck); }
  player::decks::DeckState& State(int deck) const { return deck == 1 ? frm->DeckP1 : frm->DeckP2; }

  // The song's stored BPM ("NONE" when none).
  static QString StoredBPM(const QString& song) { return songs::QuerySongInfo(song, QStringLiteral("BPM")); }
  static void StoreBPM(const QString& song, const QString& bpm) { songs::SaveSongInfo(song, QStringLiteral("BPM"), bpm); }
};

}  // namespace player_test
