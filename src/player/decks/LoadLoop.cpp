/*
 * Loads a stretch of a song as a loop onto deck 1, deck 2 or the headphones. LoadLoop refuses
 * while the loop editor's temporary loop plays, reads the tags, checks the output number and the
 * loop's length, then hands the work to LoadOnHeadphones (output 3) or LoadOnDeck. Most sound and
 * display calls run as steps of one frame::Trap, and each path returns false once t.left() is
 * true. The deck path leaves Loop, LoopStart and LoopStop set and iLoopStream at 1, which is the
 * state the loop check reads.
 */
#include "player/decks/LoadLoop.h"

#include <cmath>

#include "audio/SoundState.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckDisplays.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"
#include "player/decks/InUse.h"
#include "player/decks/SongOpening.h"
#include "player/decks/SongTags.h"
#include "player/window/frmPlayer.h"
#include "songs/SongINI.h"

namespace player::decks {
namespace {


// Whether the deck's own loop stream that is heard plays (the headphones
// aside).
bool DeckSounds(frmPlayer& frm, int deck) {
  const Deck d = DeckOf(frm, deck);
  // With Loop set, the heard channel is the one ActiveLoopStream names; otherwise it is the deck's
  // single channel.
  const qint32 channel = d.s.Loop ? ActiveLoopStream(d).channel : d.lngChannel;
  return d.sound().IsPlaying(channel);
}

// A stream waiting at the loop start: silent while it is moved there, then
// paused at the level it will play at.
void Park(DeckSound sound, qint32 stream, qint32 channel, double start, int volume, frame::Trap& t) {
  t.step([&] { sound.FSOUND_SetVolume(channel, 0); });
  t.step([&] { sound.FSOUND_Stream_SetTime(stream, start); });
  t.step([&] { sound.FSOUND_SetPaused(channel, true); });
  t.step([&] { sound.FSOUND_SetVolume(channel, volume); });
}

bool LoadOnDeck(frmPlayer& frm, int deck, const QString& sFile, double dblStart, double dblStop, const SongTags& tags,
                frame::Trap& t) {
  const Deck d = DeckOf(frm, deck);
  DeckState& s = d.s;
  DeckSound sound = d.sound();
  // The refusal comes before anything changes, so a playing deck keeps its song and its streams.
  if (IsPlayerPlaying(frm, deck)) {
    frame::AddNewBasicMessage(QStringLiteral("You cannot load a loop while playing!"));
    return false;
  }
  // A missing file changes nothing: the deck is not stopped for it.
  if (!IsSongFile(sFile)) return false;
  // The deck is stopped before any loop state is written; if this step fails, the deck's state is
  // left as it was.
  t.step([&] { deck == 1 ? StopPlayer1(frm, true) : StopPlayer2(frm, true); });
  if (t.left()) return false;
  s.LoopStart = dblStart;
  s.LoopStop = dblStop;
  s.Loop = true;
  // Both of the deck's earlier streams are closed before the file is read again, so no handle from
  // the previous song survives.
  t.step([&] { sound.CloseStream(d.lngStream, d.lngChannel); });
  t.step([&] { sound.CloseStream(d.lngStreamB, d.lngChannelB); });
  bool read = false;
  // read stays false if GetFile2Bytes fails or its step throws; the streams are then never opened,
  // and the check below reports no sound.
  t.step([&] { read = GetFile2Bytes(frm, sFile, deck); });
  if (read) {
    // Both streams read the same byte image, with its last byte left out of the length, so one can
    // wait parked while the other plays.
    t.step([&] { d.lngStream = sound.FSOUND_Stream_Open(d.bytFile, d.bytFile.size() - 1); });
    t.step([&] { d.lngStreamB = sound.FSOUND_Stream_Open(d.bytFile, d.bytFile.size() - 1); });
    // The second argument makes each channel start paused, so nothing sounds until Park has placed
    // it.
    t.step([&] { d.lngChannel = sound.FSOUND_Stream_PlayEx(d.lngStream, true); });
    t.step([&] { d.lngChannelB = sound.FSOUND_Stream_PlayEx(d.lngStreamB, true); });
  }
  if (t.left()) return false;
  // A failure of any of the four handles counts: a stream of 0, or a channel of 0 or below, is
  // taken as no handle.
  if (!read || d.lngStream == 0 || d.lngStreamB == 0 || d.lngChannel <= 0 || d.lngChannelB <= 0) {
    // Half a loop would play one turn and fall silent.
    sound.CloseStream(d.lngStream, d.lngChannel);
    sound.CloseStream(d.lngStreamB, d.lngChannelB);
    // Loop was set before the streams opened; clearing it makes the loop check leave the deck
    // alone.
    s.Loop = false;
    frame::AddNewBasicMessage(kNoSound);
    return false;
  }
  // The file name is recorded only once both streams exist.
  s.sFilename = sFile;
  Park(sound, d.lngStream, d.lngChannel, dblStart, d.iVolume, t);
  Park(sound, d.lngStreamB, d.lngChannelB, dblStart, d.iVolume, t);
  // Stream 1 is named active, so Play resumes it, and the other waits for the loop check's first
  // switch.
  d.iLoopStream = 1;
  t.step([&] {
    QString bpm = songs::QuerySongInfo(sFile, QStringLiteral("BPM"));
    // A BPM stored as NONE, or a missing one, is shown as 0.
    if (bpm == u"NONE" || bpm.isEmpty()) bpm = QStringLiteral("0");
    frm.ChangeBMPDigits(deck, bpm);
  });
  // Whole seconds as the number formats them, a half going up.
  s.iProgMax = static_cast<qint16>(std::lround(dblStop / 1000));
  // For example, a loop from 12 500 to 20 400 ms gives iProgMin 13 (12.5 rounds away from zero)
  // and iProgMax 20.
  s.iProgMin = static_cast<qint16>(std::lround(dblStart / 1000));
  t.step([&] { ShowTime(frm, d.firstDigit(), dblStart / 1000); });
  // The loop's length goes on the digit group six places after the start's: for 12 500 to 20 400
  // ms it shows 12.5, then 7.9 seconds.
  t.step([&] { ShowTime(frm, d.firstDigit() + 6, dblStop / 1000 - dblStart / 1000); });
  t.step([&] {
    LayoutTitle(frm, deck,
                QStringLiteral("   LOOP:  ") + tags.Title + QStringLiteral("    -     LOOP:   ") + tags.Artist +
                    QStringLiteral("    -    LOOP:   ") + tags.Genre);
  });
  return !t.left();
}

bool LoadOnHeadphones(frmPlayer& frm, const QString& sFile, double dblStart, frame::Trap& t) {
  using namespace modVariables;
  // The followed deck is deck 1 when bHPOnP1 is set, otherwise deck 2 when bHPOnP2 is set; with
  // neither set, no playing check applies.
  const int followed = bHPOnP1 ? 1 : bHPOnP2 ? 2 : 0;
  if (followed != 0 && DeckSounds(frm, followed)) {
    frame::AddNewBasicMessage(QStringLiteral("You cannot load a loop while playing!"));
    return false;
  }
  if (!IsSongFile(sFile)) return false;
  DeckSound hp(3);
  t.step([&] { hp.CloseStream(lngHPStream, lngHPChannel); });
  // The headphones open the file by its path rather than from a deck's byte image, and they hold
  // only one stream.
  t.step([&] { lngHPStream = hp.FSOUND_Stream_Open(sFile); });
  // StartHeadphoneChannel closes the stream and shows the no-sound message itself when no channel
  // opens.
  if (!StartHeadphoneChannel(hp, t)) return false;
  Park(hp, lngHPStream, lngHPChannel, dblStart, iHPVolume, t);
  return !t.left();
}

}  // namespace

bool LoadLoop(frmPlayer& frm, int iPlayer, const QString& sFile, double dblStart, double dblStop) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadLoop")};
  if (frm.bPlayingTempLoop) {
    frame::AddNewBasicMessage(QStringLiteral("Stop the loop before loading to players."));
    return false;
  }
  SongTags tags;
  // Tags are read before the output number is checked, so a failing tag read ends the load even
  // for a valid output.
  t.step([&] { tags = ReadSongTags(sFile); });
  // An output number outside 1 to 3 returns false without any message.
  if (t.left() || iPlayer < 1 || iPlayer > 3) return false;
  // The test is a negated >= so that a NaN length also counts as too short, because every
  // comparison with NaN is false. For example, 5000 to 5080 ms gives 80, which is under 100 and is
  // refused.
  if (!(dblStop - dblStart >= kShortestLoopMs)) {
    frame::AddNewBasicMessage(QStringLiteral("This loop is too short to play!"));
    return false;
  }
  if (iPlayer == 3) return LoadOnHeadphones(frm, sFile, dblStart, t);
  return LoadOnDeck(frm, iPlayer, sFile, dblStart, dblStop, tags, t);
}

}  // namespace player::decks
