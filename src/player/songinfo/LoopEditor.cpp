#include "player/songinfo/LoopEditor.h"

#include <QFileInfo>
#include <cmath>

#include "audio/SoundState.h"
#include "frame/ErrorReporter.h"
#include "frame/Messages.h"
#include "frame/Trap.h"
#include "frame/utilities/modProgressBar.h"
#include "player/decks/DeckSound.h"
#include "player/decks/DeckVariables.h"
#include "player/displays/LedDigits.h"
#include "player/panels/ButtonStates.h"
#include "player/songinfo/HeadphoneSong.h"
#include "player/songinfo/LoopStore.h"
#include "player/songinfo/LoopTaking.h"
#include "player/songinfo/SongInfoPages.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"
#include "songs/SongIdentity.h"

namespace player::songinfo {

using namespace modVariables;

namespace {

constexpr int kLoopList = 2, kLoopOutput = 3, kHeadphones = 1, kLoopStrip = 80, kSkipButton = 87;
constexpr long kBlack = 0x000000, kLightCyan = 0xFFFF80;

// The page's song on the headphones, paused at its start, with its length.
void OpenOnHeadphones(frmPlayer& frm, frame::Trap& t) {
  LoopEditorState& loop = frm.SongInfo().Loop;
  // A song that does not open has no length: the last song's would let its
  // stop be nudged past its end.
  loop.dblSongLength = 0;
  loop.iTempProgMax = 0;
  if (!OpenSongOnHeadphones(frm, loop.sTempLoopFile, t)) return;
  loop.lngLoopStream = lngHPStream;
  t.step([&] { loop.dblSongLength = decks::DeckSound(3).FSOUND_Stream_GetLengthMs(lngHPStream); });
  loop.iTempProgMax = static_cast<int>(std::lround(loop.dblSongLength / 1000));
  loop.iTempProgMin = 0;
}

}  // namespace

bool LoadSongInfoLoop(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadSongInfoLoop")};
  QString file;
  if (!t.step([&] { file = frm.GetSelectedFilename(); })) return false;
  if (file.isEmpty() || !QFileInfo::exists(file) || !songs::IsTaggedSong(file)) return false;
  QString id;
  t.step([&] { id = songs::GetSongFileID(file); });
  if (t.left()) return false;
  if (id.isEmpty() || !songs::SongINIExists(id)) {
    frame::AddNewBasicMessage(QStringLiteral("Tried creating ID and INI File and couldn't!"));
    return false;
  }

  LoopEditorState& loop = frm.SongInfo().Loop;
  loop.sTempLoopFile = file;
  frm.sTempLoopID = id;
  // Until the song is on the headphones the page leaves them alone: a song
  // that does not open leaves them holding whatever they held.
  loop.lngLoopStream = 0;
  controls::ComboBox& list = frm.cboSongInfo(kLoopList);
  t.step([&] { list.Clear(); });
  for (int n = 1; n <= 5; ++n) {
    // A loop whose times do not read (the DJ went on past the error) still
    // gets its row, shown as free: row r must stay loop r + 1, or a store or
    // nudge on a later row would write the loop above it.
    QString row = LoopRowText(n, -1, -1);
    t.step([&] { row = LoopRowText(n, ReadLoopTime(id, n, kLoopStart), ReadLoopTime(id, n, kLoopStop)); });
    t.step([&] { list.AddItem(row); });
  }
  // Selecting loop 1 loads it while the headphones still hold what they
  // held, which it leaves alone; once the song is on them, loop 1 is
  // loaded again so that they wait at its start.
  t.step([&] { list.setListIndex(0); });
  t.step([&] { frm.cboSongInfo(kLoopOutput).setListIndex(kHeadphones); });
  OpenOnHeadphones(frm, t);
  t.step([&] { LoadSelectedSongInfoLoop(frm, id); });
  return true;
}

void LoadSelectedSongInfoLoop(frmPlayer& frm, const QString& sID) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadSelectedSongInfoLoop")};
  LoopEditorState& loop = frm.SongInfo().Loop;
  // The page works on the song it was opened for, whatever row the lists
  // show by now; once that song is gone there is nothing to load.
  if (loop.sTempLoopFile.isEmpty() || !QFileInfo::exists(loop.sTempLoopFile)) return;
  const int n = SelectedLoopNumber(frm);
  double start = -1, stop = -1;
  if (!t.step([&] { start = ReadLoopTime(sID, n, kLoopStart); })) return;
  if (start == -1) {
    modErrorHandling::LogEvent(QStringLiteral("Load no loop for: ") + sID);
    LoadNoSongInfoLoop(frm);
    return;
  }
  ChangeSongInfoLoopStartDigits(frm, displays::LedTimeText(start / 1000));
  loop.dblTempLoopStart = start;
  if (!t.step([&] { stop = ReadLoopTime(sID, n, kLoopStop); })) return;
  if (stop == -1) {
    LoadNoSongInfoLoop(frm);
    return;
  }
  // A stored loop shorter than the page lets anyone take (written by hand,
  // say) is not edited: pre-listened it would go back to its start on
  // every tick. Its row stays, to be taken anew, lengthened or removed.
  if (!(stop - start >= kShortestLoopMs)) {
    frame::AddNewBasicMessage(kLoopTooShort);
    LoadNoSongInfoLoop(frm);
    return;
  }
  ChangeSongInfoLoopStopDigits(frm, displays::LedTimeText(stop / 1000));
  loop.dblTempLoopStop = stop;
  modErrorHandling::LogEvent(QStringLiteral("Loop start: ") + QString::number(qint64(start)) +
                             QStringLiteral(" stop: ") + QString::number(qint64(stop)) +
                             QStringLiteral(" for ID: ") + sID);
  loop.dblSongInfoLoopNewStart = 0;
  loop.dblSongInfoLoopNewStop = 0;
  frm.bSettingTempLoopStop = false;
  loop.dblLoopSkipWindow = 1500;
  loop.bSkippingLoop = false;
  t.step([&] { panels::ShowButtonValue(frm, kSkipButton, panels::kValueA); });
  t.step([&] { DrawEmptyLoopStrip(frm, kLightCyan); });
  if (!HeadphonesHoldLoopSong(frm)) return;
  decks::DeckSound hp(3);
  t.step([&] { hp.FSOUND_SetPaused(lngHPChannel, true); });
  t.step([&] { hp.FSOUND_Stream_SetTime(lngHPStream, start); });
}

void LoadNoSongInfoLoop(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadNoSongInfoLoop")};
  const QString zero = QStringLiteral("00:00.0");
  t.step([&] { ChangeSongInfoLoopStartDigits(frm, zero); });
  t.step([&] { ChangeSongInfoLoopStopDigits(frm, zero); });
  LoopEditorState& loop = frm.SongInfo().Loop;
  loop.dblTempLoopStart = -1;
  loop.dblTempLoopStop = 0;
  if (HeadphonesHoldLoopSong(frm)) t.step([&] { decks::DeckSound(3).FSOUND_Stream_SetTime(lngHPStream, 0); });
  t.step([&] { DrawEmptyLoopStrip(frm, kLightCyan); });
}

void ChangeSongInfoLoopStartDigits(frmPlayer& frm, const QString& sTime) {
  displays::DrawTimeText(frm, displays::LoopEditorStart(frm), sTime);
}

void ChangeSongInfoLoopStopDigits(frmPlayer& frm, const QString& sTime) {
  displays::DrawTimeText(frm, displays::LoopEditorStop(frm), sTime);
}

void DrawEmptyLoopStrip(frmPlayer& frm, long colour) {
  modProgressBar::DrawProgressBar(frm.picPLMenu()(kLoopStrip), 0, 100, 0, false, kBlack, kBlack, colour, 0, false);
}

bool HeadphonesHoldLoopSong(frmPlayer& frm) {
  return lngHPStream != 0 && lngHPStream == frm.SongInfo().Loop.lngLoopStream && !bHPOnP1 && !bHPOnP2;
}

}  // namespace player::songinfo
