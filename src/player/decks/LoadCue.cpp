// A song file opened on a deck paused at its cue, or the followed deck's
// song handed to the headphones.
#include "audio/SoundState.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckDisplays.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"
#include "player/decks/SongOpening.h"
#include "player/decks/SongTags.h"
#include "player/window/frmPlayer.h"
#include "songs/SongINI.h"

namespace player::decks {
namespace {

const QString kPlaying = QStringLiteral("Cannot load song while player is playing!");

// Steps 7 to 17 of a deck load, after the checks and the stop.
bool OpenOnDeck(frmPlayer& frm, const Deck& d, const QString& sFile, double dblCueTime, const SongTags& tags,
                const QByteArray& image, frame::Trap& t) {
  DeckState& s = d.s;
  DeckSound sound = d.sound();
  s.Loop = false;
  const bool newFile = s.sFilename != sFile;
  s.sFilename = sFile;
  t.step([&] { sound.CloseStream(d.lngStream, d.lngChannel); });
  bool read = false;
  t.step([&] { read = GetFile2Bytes(frm, sFile, d.number, image); });
  if (t.left()) return false;
  // The image is the file and one spare byte: the stream gets the file only.
  if (read) t.step([&] { d.lngStream = sound.FSOUND_Stream_Open(d.bytFile, d.bytFile.size() - 1); });
  if (read && d.lngStream != 0) t.step([&] { d.lngChannel = sound.FSOUND_Stream_PlayEx(d.lngStream, true); });
  if (t.left()) return false;
  if (!read || d.lngStream == 0 || d.lngChannel <= 0) {
    // Half a load would leave a deck that shows a song it cannot play.
    sound.CloseStream(d.lngStream, d.lngChannel);
    s.bCueSet = false;
    UnloadPlayer(frm, d.number);
    frame::AddNewBasicMessage(kNoSound);
    return false;
  }
  t.step([&] {
    if (s.CueTime != 0) return;
    s.CueTime = sound.FSOUND_Stream_GetTime(d.lngStream);
    s.CuePresetTime = s.CueTime;
  });
  const double cue = dblCueTime != 0 ? dblCueTime : s.CueTime;
  s.bCuePreset = false;
  s.bCueSet = true;
  s.CuePresetTime = cue;
  s.CueTime = cue;
  s.bKeyStopPressed = false;
  s.iKeyStopTimer = 4;
  t.step([&] { sound.FSOUND_SetVolume(d.lngChannel, 0); });
  t.step([&] { sound.FSOUND_Stream_SetTime(d.lngStream, cue); });
  t.step([&] { sound.FSOUND_SetPaused(d.lngChannel, true); });
  t.step([&] { sound.FSOUND_SetVolume(d.lngChannel, d.iVolume); });
  t.step([&] {
    s.iProgMax = WholeSeconds(sound.FSOUND_Stream_GetLengthMs(d.lngStream));
    s.iProgMin = 0;
  });
  // The stand-by window's bar too, for deck 2 as for deck 1: the display
  // tick does not redraw it while the cue editor pre-listens, and it would
  // go on showing the song the deck held before.
  t.step([&] { DrawSongProgress(frm, d.index(), s.iProgMin, s.iProgMax, WholeSeconds(s.CueTime)); });
  t.step([&] { ShowTime(frm, d.firstDigit(), s.CueTime / 1000); });
  t.step([&] { ShowTime(frm, d.firstDigit() + 6, sound.FSOUND_Stream_GetLengthMs(d.lngStream) / 1000.0); });
  if (newFile) {
    t.step([&] { LayoutTitle(frm, d.number, TitleLine(tags.Title, tags.Artist, tags.Genre)); });
    t.step([&] {
      QString bpm = songs::QuerySongInfo(sFile, QStringLiteral("BPM"));
      if (bpm == u"NONE" || bpm.isEmpty()) bpm = QStringLiteral("0");
      frm.ChangeBMPDigits(d.number, bpm);
    });
  }
  return !t.left();
}

// The headphones take the followed deck's song, paused where the deck stands.
bool OpenOnHeadphones(frmPlayer& frm, const QString& sFile, frame::Trap& t) {
  using namespace modVariables;
  DeckSound hp(3);
  if (hp.IsPlaying(lngHPChannel)) {
    frame::AddNewBasicMessage(kPlaying);
    return false;
  }
  if (!IsSongFile(sFile)) return false;
  const int followed = bHPOnP1 ? 1 : bHPOnP2 ? 2 : 0;
  if (followed == 0) return false;
  const Deck d = DeckOf(frm, followed);
  // Never open the headphones on an image that was never filled. A stopped
  // deck keeps its song's image (not its stream): the headphones take the
  // song from there, at its start.
  if (d.bytFile.size() < 2) return false;
  DeckState& s = d.s;
  t.step([&] { hp.CloseStream(lngHPStream, lngHPChannel); });
  bytHPFile = QByteArray(d.bytFile.constData(), d.bytFile.size());
  t.step([&] { lngHPStream = hp.FSOUND_Stream_Open(bytHPFile, bytHPFile.size() - 1); });
  if (!StartHeadphoneChannel(hp, t)) return false;
  double cue = 0;
  t.step([&] {
    s.CueTime = d.sound().FSOUND_Stream_GetTime(d.lngStream);
    s.CuePresetTime = d.sound().FSOUND_Stream_GetTime(d.lngStream);
    cue = s.CuePresetTime;
  });
  s.bCuePreset = false;
  s.bCueSet = true;
  s.CuePresetTime = cue;
  s.CueTime = cue;
  s.Loop = false;
  // The hold of the cue hot key belongs to the deck the headphones follow.
  s.bKeyStopPressed = false;
  s.iKeyStopTimer = 4;
  t.step([&] { hp.FSOUND_SetVolume(lngHPChannel, 0); });
  t.step([&] { hp.FSOUND_Stream_SetTime(lngHPStream, cue); });
  t.step([&] { hp.FSOUND_SetVolume(lngHPChannel, iHPVolume); });
  t.step([&] {
    s.iProgMax = WholeSeconds(hp.FSOUND_Stream_GetLengthMs(lngHPStream));
    s.iProgMin = 0;
  });
  // The stand-by window's bar follows the headphones from the next tick.
  t.step([&] { DrawMainSongProgress(frm, d.index(), s.iProgMin, s.iProgMax, WholeSeconds(s.CueTime)); });
  t.step([&] { ShowTime(frm, d.firstDigit(), cue / 1000); });
  t.step([&] { ShowTime(frm, d.firstDigit() + 6, d.sound().FSOUND_Stream_GetLengthMs(d.lngStream) / 1000.0); });
  return !t.left();
}

}  // namespace

bool LoadCue(frmPlayer& frm, int iPlayer, const QString& sFile, double dblCueTime, const QByteArray& image) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadCue")};
  SongTags tags;
  t.step([&] { tags = ReadSongTags(sFile); });
  if (t.left()) return false;
  if (iPlayer == 3) return OpenOnHeadphones(frm, sFile, t);
  if (iPlayer != 1 && iPlayer != 2) return false;
  const Deck d = DeckOf(frm, iPlayer);
  if (IsPlayerPlaying(frm, iPlayer)) {
    frame::AddNewBasicMessage(kPlaying);
    return false;
  }
  t.step([&] { iPlayer == 1 ? StopPlayer1(frm, true) : StopPlayer2(frm, true); });
  // A loop's stream B reads the image this load replaces: retire it first,
  // whether or not the deck had a channel to stop.
  t.step([&] { d.sound().CloseStream(d.lngStreamB, d.lngChannelB); });
  if (t.left() || !IsSongFile(sFile)) return false;
  return OpenOnDeck(frm, d, sFile, dblCueTime, tags, image, t);
}

}  // namespace player::decks
