#include "player/songinfo/CueInfo.h"

#include <cmath>

#include "audio/SoundState.h"
#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "platform/VbError.h"
#include "player/decks/DeckSound.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"
#include "player/decks/SongOpening.h"
#include "player/displays/LedDigits.h"
#include "player/panels/ButtonStates.h"
#include "player/songinfo/CueStore.h"
#include "player/songinfo/HeadphoneSong.h"
#include "player/songinfo/SongInfoPages.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"
#include "songs/SongIdentity.h"

namespace player::songinfo {

using namespace modVariables;

namespace {

constexpr int kCueOutput = 1, kHeadphones = 1, kDefaultCue = 53;

// The page's song paused in the headphones at the edited cue, in place of
// whatever they held.
void OpenOnHeadphones(frmPlayer& frm, const QString& sFilename, frame::Trap& t) {
  frm.SongInfo().lngCueStream = 0;
  if (!OpenSongOnHeadphones(frm, sFilename, t)) return;
  frm.SongInfo().lngCueStream = lngHPStream;
  t.step([&] { decks::DeckSound(3).FSOUND_Stream_SetTime(lngHPStream, std::round(frm.dblTempCueStart)); });
}

}  // namespace

bool LoadNewCueInfo(frmPlayer& frm, const QString& sFilename) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadNewCueInfo")};
  if (!decks::IsSongFile(sFilename) || !songs::IsTaggedSong(sFilename)) return false;
  QString id;
  // The song gets an ID and a per-song INI when it has none; for a song that
  // cannot have them the page stays as it was.
  if (!t.step([&] { id = songs::GetSongFileID(sFilename); }) || id.isEmpty()) return false;

  // The page names its song before the lists select their rows, so that
  // the selections already edit this song's cues.
  frm.sTempCueID = id;
  frm.sTempCueFile = sFilename;
  controls::ComboBox& list = frm.cboSongInfo(0);
  t.step([&] { list.Clear(); });
  for (int n = 1; n <= 5; ++n) t.step([&] { list.AddItem(CueRowText(n, ReadCueStart(id, n))); });
  // Selecting cue 1 makes it the edited cue (EditSelectedCue).
  t.step([&] { list.setListIndex(0); });
  t.step([&] { frm.cboSongInfo(kCueOutput).setListIndex(kHeadphones); });
  OpenOnHeadphones(frm, sFilename, t);
  return true;
}

void EditSelectedCue(frmPlayer& frm, const QString& sID) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("EditSelectedCue")};
  const int n = SelectedCueNumber(frm);
  double ms = -1;
  if (!t.step([&] { ms = ReadCueStart(sID, n); })) return;
  t.step([&] {
    const QString stored = ReadDefaultCue(sID);
    bool isDefault = false;
    if (stored != u"-1") {
      bool ok = false;
      const double number = stored.trimmed().toDouble(&ok);
      if (!ok) throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
      isDefault = number == n;
    }
    panels::ShowButtonValue(frm, kDefaultCue, isDefault ? panels::kValueB : panels::kValueA);
  });
  if (ms == -1) {
    modErrorHandling::LogEvent(QStringLiteral("Load no temp cue for: ") + sID);
    LoadNoTempCue(frm);
    frm.dblTempCueStart = 0;
    return;
  }
  modErrorHandling::LogEvent(QStringLiteral("Temp cue start: ") + QString::number(qint64(ms)) +
                             QStringLiteral(" for: ") + sID);
  ChangeCueStartDigits(frm, displays::LedTimeText(ms / 1000));
  frm.dblTempCueStart = ms;
}

void ChangeCueStartDigits(frmPlayer& frm, const QString& sTime) {
  displays::DrawTimeText(frm, displays::CueEditorStart(frm), sTime);
}

void LoadNoTempCue(frmPlayer& frm) { ChangeCueStartDigits(frm, QStringLiteral("00:00.0")); }

bool HeadphonesHoldCueSong(frmPlayer& frm) {
  return lngHPStream != 0 && lngHPStream == frm.SongInfo().lngCueStream && !bHPOnP1 && !bHPOnP2;
}

}  // namespace player::songinfo
