#include "player/stats/PlayTracking.h"

#include <cmath>

#include "frame/Messages.h"
#include "frame/Trap.h"
#include "platform/Events.h"
#include "player/autodj/AutoDJOptions.h"
#include "player/decks/Deck.h"
#include "player/decks/KeyLock.h"
#include "player/stats/MostPlayed.h"
#include "player/stats/NewSongsDates.h"
#include "player/stats/PlayCount.h"
#include "player/stats/SongLinks.h"
#include "player/views/RowPropagation.h"
#include "player/window/PlayerVariables.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"

namespace player::stats {
namespace {

// Milliseconds as whole seconds, an exact half upwards.
double WholeSeconds(qint32 milliseconds) { return std::floor(milliseconds / 1000.0 + 0.5); }

// The chain of a counted play, each step with the deck's song; window events
// run between the steps. The song is the one counted, whatever the deck
// holds by the time a step runs.
void RecordPlay(frmPlayer& frm, const decks::Deck& d, int deck) {
  const QString path = d.s.sFilename;
  if (!UpdateNumOfPlays(frm, path, deck)) return;
  platform::DoEvents();
  // The first step made the song's ID or INI (counted next tick), or the
  // deck was stopped meanwhile.
  if (!d.s.bPlayDue) return;
  frm.sSongPlaying = path;
  UpDateSongsPlayed(frm);
  platform::DoEvents();
  UpdateSongPlayHistory(path);
  platform::DoEvents();
  views::UpdatePlaylistColors(frm, path);
  platform::DoEvents();
  UpdateMostPlayedPosition(frm, path);
  platform::DoEvents();
  UpdateNewSongDate(frm, path);
  platform::DoEvents();
}

void CountPlay(frmPlayer& frm, const decks::Deck& d, int deck) {
  d.s.bPlayDue = true;  // the load's play is used up, recorded or not
  if (!songs::IsTaggedSong(d.s.sFilename)) return;
  if (modVariables::bAutoDJ && !modVariables::bAutoDJLogStats) return;
  if (!modVariables::bAutoDJ && !modVariables::bAutoDJAllowed) {
    frame::AddNewMessage(QStringLiteral("Track Plays is Off..."), QStringLiteral("Simple"), true, false,
                         QStringLiteral("Crit"), 1, 5, true);
    return;
  }
  RecordPlay(frm, d, deck);
}

// The twins: `number` is the deck watched; `deck`, the number the timer
// passes, goes to the recording steps.
void CheckPlayerTime(frmPlayer& frm, int number, int deck, const char* procedure) {
  frame::Trap t{QStringLiteral("frmPlayer"), QString::fromLatin1(procedure)};
  const decks::Deck d = decks::DeckOf(frm, number);
  if (d.lngChannel == 0 || d.bHPOn || d.s.Loop) return;
  const decks::DeckSound sound = d.sound();
  const auto position = [&] { return WholeSeconds(sound.FSOUND_Stream_GetTime(d.lngStream)); };
  const auto length = [&] { return WholeSeconds(sound.FSOUND_Stream_GetLengthMs(d.lngStream)); };

  if (modVariables::lngLockPlayers > 0 && !d.s.bPreview && !d.bLocked && !d.bUnlocked)
    t.step([&] {
      if (d.s.CuePresetTime / 1000 + modVariables::lngLockPlayers <= position()) decks::SetKeyLock(frm, number, true, false);
    });
  if (modVariables::lngUnlockPlayers > 0 && d.bLocked)
    t.step([&] {
      const double unlockPoint = std::nearbyint(length() * (modVariables::lngUnlockPlayers * 0.01));
      if (position() > unlockPoint && d.bLocked) decks::SetKeyLock(frm, number, false, true);
    });
  if (!d.s.bPlayDue)
    t.step([&] {
      if (position() > std::nearbyint(length() * 0.45)) CountPlay(frm, d, deck);
    });
}

}  // namespace

void CheckPlayer1Time(frmPlayer& frm, int deck) { CheckPlayerTime(frm, 1, deck, "CheckPlayer1Time"); }
void CheckPlayer2Time(frmPlayer& frm, int deck) { CheckPlayerTime(frm, 2, deck, "CheckPlayer2Time"); }

}  // namespace player::stats
