// The main window's fields of one deck, one record per deck (DeckP1 and
// DeckP2 of the window). Each field is the deck 1 field of the same meaning
// with the deck number left out of its name, and likewise for deck 2:
//   sFilename     sP1Filename        bCueSet      bp1CueSet
//   CueTime       bp1CueTime         CuePresetTime p1CuePresetTime
//   bCuePreset    bp1CuePreset       Loop, LoopStart, LoopStop  p1Loop, ...
//   lngFlangerID  lngP1FlangerID     iProgMin/Max iProg1Min/Max
// Times are milliseconds from the song's start.
#pragma once
#include <QString>
#include <QtGlobal>

namespace player::decks {

struct DeckState {
  // The song's full path; "" while the deck holds no song. The stop keeps
  // it, the unload empties it.
  QString sFilename;

  // The cue: the confirmed flag, a marked point waiting for confirmation,
  // the cue position, and the cue time that a load hands to the cue load.
  bool bCueSet = false;
  bool bCuePreset = false;
  double CuePresetTime = 0;
  double CueTime = 0;

  // The loop the deck plays instead of the whole song.
  bool Loop = false;
  double LoopStart = 0;
  double LoopStop = 0;

  // Pitch, tempo and effects.
  bool bPitchReturn = false;
  double iBPM = 0;
  // The song iBPM was tapped or stored for: a load keeps iBPM, so only while
  // this is the deck's song may iBPM be stored as the song's BPM.
  QString sBPMSong;
  qint32 lngFlangerID = 0;
  qint32 lngEchoID = 0;
  qint16 iFlangerCurr = 0;
  qint16 iEchoCurr = 0;

  // Play counting, the hold-to-play preview, the beat light.
  bool bPlayDue = false;
  bool bPreview = false;
  bool bBeatSet = false;

  // The cue hot key's hold: pressed, and seconds counted since (4 at rest).
  bool bKeyStopPressed = false;
  float iKeyStopTimer = 0;
  // The play hot key is held: its auto-repeats press Play no more.
  bool bKeyPlayPressed = false;

  // The song-progress scale in whole seconds, and the level meter's memory
  // (in 32 bits: the meter's fall may take a level below zero, which must
  // never wrap).
  qint16 iProgMin = 0;
  qint16 iProgMax = 0;
  int iMeterLevel = 0;
  int iMeterLast = 0;

  // The deck's own controls are switched off (an effect panel stands in
  // their place).
  bool bControlsOff = false;
};

}  // namespace player::decks
