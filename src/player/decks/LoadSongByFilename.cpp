// A song onto a deck from a list, a drop, a key or the Auto-DJ (or, for
// cueing, onto the headphones).
#include <QFileInfo>
#include <cmath>
#include <optional>

#include "audio/SoundState.h"
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "platform/Hourglass.h"
#include "platform/sound/Fsound.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckDisplays.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"
#include "player/mixer/BrakeAuto.h"
#include "player/decks/KeyLock.h"
#include "player/decks/SongOpening.h"
#include "player/decks/SongTags.h"
#include "player/mixer/PitchButtons.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"
#include "songs/SongINI.h"
#include "songs/SongIdentity.h"

namespace player::decks {
namespace {

const QString kNoID = QStringLiteral("00000000000000");

// The per-song INI of `id`; "" (no INI: every key reads its default) for a
// text that is no song ID, so that no outside text makes a path.
QString SongINI(const QString& id) { return songs::IsSongID(id) ? songs::SongINIFile(id) : QString(); }

QString ReadSongKey(const QString& ini, const QString& section, const QString& key) {
  if (ini.isEmpty()) return QStringLiteral("-1");
  return modINIMod::ReadINI(section, key, QStringLiteral("-1"), ini);
}

// The cue the song's default cue names, in ms; -1 for none.
double DefaultCue(const QString& ini, const QString& defaultCue) {
  bool ok = false;
  const double number = defaultCue.toDouble(&ok);
  if (!ok) return -1;
  const double which = std::nearbyint(number);
  if (which < 1 || which > 5) return -1;
  const double cue = ReadSongKey(ini, songs::CueSection(int(which)), QStringLiteral("CUESTART")).toDouble(&ok);
  return ok ? std::nearbyint(cue) : -1;
}

}  // namespace

bool ShownListGivesUpRows(frmPlayer& frm) {
  controls::ListView* shown = frm.Playlists().GetVisibleList();
  return shown && (shown == &frm.lvwDJPlaylist() || shown == &frm.lvwAutoDJList() || shown == &frm.lvwRequests());
}

bool LoadSongByFilename(frmPlayer& frm, bool bPlayer1, const QString& sFile, bool bRemove, bool bHeadphone) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadSongByFilename")};
  const Deck d = DeckOf(frm, bPlayer1 ? 1 : 2);
  DeckState& s = d.s;
  DeckSound sound = d.sound();
  modErrorHandling::LogEvent(QStringLiteral("Load Song By Filename.  Headphone=") +
                             (bHeadphone ? QStringLiteral("True") : QStringLiteral("False")) +
                             QStringLiteral(" File: ") + sFile);
  if (!sFile.isEmpty()) {
    const QFileInfo info(sFile);
    if (!info.isFile() || info.isHidden()) {
      frame::AddNewMessage(
          QStringLiteral("Filepath Is Incorrect! Please check to see if the file is still on this machine."),
          QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
      return false;
    }
  }
  if (!bHeadphone) {
    // A deck that is heard (its loop's stream B, or the headphones following
    // it, count) keeps its song; one that waits paused is stopped first.
    if (IsPlayerPlaying(frm, d.number)) return false;
    t.step([&] { bPlayer1 ? StopPlayer1(frm, true) : StopPlayer2(frm, true); });
    if (t.left() || d.lngChannel != 0) return false;
  }
  if (sFile.isEmpty()) return false;
  std::optional<platform::Hourglass> busy;
  if (!bHeadphone) busy.emplace();

  QString id;
  // A song without an ID gets one written into its file only when the deck
  // will take it: a file refused below stays as it was. The bytes read to
  // find that out are the ones the deck opens, so that a first load reads
  // the file once: the ID is a tag, the song's sound is the same.
  QByteArray image;
  t.step([&] { id = songs::GetSongFileID(sFile, [&] { return SongOpens(sFile, image); }); });
  if (id.isEmpty()) id = kNoID;
  SongTags tags;
  t.step([&] { tags = ReadSongTags(sFile); });
  if (t.left()) return false;
  if (RateRefused(tags)) {
    frame::AddNewMessage(QStringLiteral("Invalid Sample Rate! Velmora only supports 44100\r\nThe current song is: ") +
                             tags.SampleRate,
                         QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
    return false;
  }
  if (tags.Title.isEmpty()) {
    const QString name = sFile.mid(sFile.lastIndexOf(QChar('/')) + 1);
    tags.Title = name.left(name.size() - 4);
  }
  if (tags.Artist.isEmpty()) tags.Artist = QStringLiteral("Unknown Artist");
  if (tags.Genre.isEmpty()) tags.Genre = QStringLiteral("Unknown Genre");
  const QString ini = SongINI(id);
  QString defaultCue = QStringLiteral("-1");
  t.step([&] { defaultCue = ReadSongKey(ini, QStringLiteral("CUEINFO"), QStringLiteral("DEFAULTCUE")); });

  double cue = -1;
  if (!bHeadphone) {
    if (defaultCue == u"-1") t.step([&] { DrawSongProgress(frm, d.index(), 0, 100, 0); });
    else t.step([&] { cue = DefaultCue(ini, defaultCue); });
  }
  s.sFilename = sFile;
  if (!bHeadphone) {
    s.CueTime = cue >= 0 ? cue : 0;
    s.CuePresetTime = s.CueTime;
  }
  if (t.left()) return false;

  // The rest only makes sense with the song on the output: a failed cue load
  // has said why (or refused a playing output) and the deck is left as it is.
  bool loaded = false;
  t.step([&] { loaded = LoadCue(frm, bHeadphone ? 3 : d.number, sFile, 0, image); });
  if (!loaded || t.left()) return false;
  // A brake armed on the song this one replaces must not act on it.
  if (!bHeadphone) mixer::CancelDeckEffects(frm, d.number);
  s.bCueSet = true;
  s.bCuePreset = false;

  if (!bHeadphone) {
    sound.FSOUND_SetPaused(sound::FSOUND_SYSTEMCHANNEL, true);
    sound.FSOUND_FX_Disable();
    sound.FSOUND_SetPaused(sound::FSOUND_SYSTEMCHANNEL, false);
    sound.FSOUND_SetPaused(sound::FSOUND_SYSTEMCHANNEL, true);
    s.lngFlangerID = sound.FSOUND_FX_Enable(sound::FSOUND_FX_FLANGE);
    s.lngEchoID = sound.FSOUND_FX_Enable(sound::FSOUND_FX_ECHO);
    sound.FSOUND_FX_SetFlanger(s.lngFlangerID, 0, 0, 0, 10.0f, 0, 2.0f, 4);
    sound.FSOUND_FX_SetEcho(s.lngEchoID, 0, 0, 1000.0f, 1000.0f, 0);
    sound.FSOUND_SetPaused(sound::FSOUND_SYSTEMCHANNEL, false);
  }
  t.step([&] { sound.FSOUND_SetVolume(d.lngChannel, d.iVolume); });
  if (!bHeadphone) {
    mixer::EndPitchNudge(frm, d.index());
    t.step([&] { frm.picPLMenu_Click(d.pitchReset()); });
    // Every load starts the deck's hot keys, meter, beat light and preview
    // afresh, deck 2 as deck 1.
    t.step([&] { SetKeyLock(frm, d.number, false, false); });
    s.iMeterLevel = 1;
  } else {
    // A stopped deck has no channel to take a rate from: its stop put its
    // pitch back to normal, the rate the headphone stream starts at.
    t.step([&] {
      if (d.lngChannel == 0) return;
      DeckSound(3).FSOUND_SetFrequency(modVariables::lngHPChannel, sound.FSOUND_GetFrequency(d.lngChannel));
    });
  }
  d.iLoopStream = 1;
  s.Loop = false;
  t.step([&] {
    QString bpm = songs::QuerySongInfo(sFile, QStringLiteral("BPM"));
    if (bpm == u"NONE" || bpm.isEmpty()) bpm = QStringLiteral("0");
    frm.ChangeBMPDigits(d.number, bpm);
  });
  if (!bHeadphone) {
    s.bBeatSet = false;
    s.bPreview = false;
  }
  t.step([&] { frm.picBeatLights(d.index()).setPicture(frm.imgTimerPics.ListImages(18).Picture); });
  if (bHeadphone) return !t.left();

  t.step([&] {
    frame::AddNewMessage(QStringLiteral("Message"), d.player(), false, true, QStringLiteral("Basic"), 1, 0, false);
  });
  t.step([&] { LayoutTitle(frm, d.number, TitleLine(tags.Title, tags.Artist, tags.Genre)); });
  t.step([&] {
    if (bRemove && ShownListGivesUpRows(frm)) frm.Playlists().RemoveItemFromList();
  });
  return !t.left();
}

}  // namespace player::decks
