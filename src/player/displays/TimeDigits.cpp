#include "player/displays/TimeDigits.h"

#include "audio/SoundState.h"
#include "player/decks/DeckVariables.h"
#include "player/displays/LedDigits.h"
#include "player/displays/Outputs.h"
#include "player/window/frmPlayer.h"

namespace player::displays {

using namespace modVariables;

void DeckTimeDigits(frmPlayer& frm, int deck) {
  const bool one = deck == 1;
  if (HeardChannel(deck) == 0) return;
  if (!one && (frm.bPlayingTempLoop || frm.bPlayingTempCue)) return;
  const bool headphones = one ? bHPOnP1 : bHPOnP2;
  sound::SoundEngine& engine = HeardEngine(deck);
  const int heard = HeardStream(deck);
  DrawTimeText(frm, DeckElapsed(frm, deck), LedTimeText(engine.Stream_GetTime(heard) / 1000.0));

  double difference = 0;
  if (one ? frm.DeckP1.Loop : frm.DeckP2.Loop) {
    const double loopStop = one ? frm.DeckP1.LoopStop : frm.DeckP2.LoopStop;
    difference = engine.Stream_GetTime(heard) / 1000.0 - loopStop / 1000.0;
  } else {
    // The whole song: stream A (or the headphones' copy of it).
    const int stream = headphones ? lngHPStream : one ? lngP1Stream : lngP2Stream;
    const double length = engine.Stream_GetLengthMs(stream) / 1000.0;
    difference = engine.Stream_GetTime(stream) / 1000.0 - length;
  }
  DrawTimeText(frm, DeckRemaining(frm, deck), LedTimeText(difference));
}

namespace {

// The position of the main stream of the output chosen in an editor's combo
// (0 Player 1, 1 Headphones, 2 Player 2); false when it has no channel.
bool EditorPosition(int choice, double& seconds) {
  const int channels[] = {lngP1Channel, lngHPChannel, lngP2Channel};
  const int streams[] = {lngP1Stream, lngHPStream, lngP2Stream};
  const int outputs[] = {1, 3, 2};
  if (choice < 0 || choice > 2 || channels[choice] == 0) return false;
  seconds = EngineOf(outputs[choice]).Stream_GetTime(streams[choice]) / 1000.0;
  return true;
}

}  // namespace

void CueEditorDigits(frmPlayer& frm) {
  if (frm.bPlayingTempLoop || !frm.bPlayingTempCue) return;
  double seconds = 0;
  // With no channel on the chosen output there is no time to show: the
  // display keeps what it shows.
  if (!EditorPosition(frm.cboSongInfo(1).ListIndex(), seconds)) return;
  DrawTimeText(frm, CueEditorStart(frm), LedTimeText(seconds));
}

void LoopEditorDigits(frmPlayer& frm) {
  if (!frm.bPlayingTempLoop || frm.bPlayingTempCue) return;
  double seconds = 0;
  if (!EditorPosition(frm.cboSongInfo(3).ListIndex(), seconds)) return;
  DrawTimeText(frm, frm.bSettingTempLoopStop ? LoopEditorStop(frm) : LoopEditorStart(frm), LedTimeText(seconds));
}

}  // namespace player::displays
