/*
 * Keeps a song's five cue points and its default cue in its per-song INI. It also keeps the cue
 * list's rows in step with what is stored. Reads return -1 for an unset cue or bad arguments, and
 * writes report whether the INI accepted the value.
 */
#include "player/songinfo/CueStore.h"

#include <cmath>

#include "frame/INI.h"
#include "frame/TimeFormat.h"
#include "platform/VbError.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"
#include "songs/SongINI.h"

namespace player::songinfo {
namespace {

const QString kCueInfo = QStringLiteral("CUEINFO");

}  // namespace

double ReadCueStart(const QString& sID, int n) {
  // An invalid ID or a cue number outside 1 to 5 reads as unset, without touching any file.
  if (!songs::IsSongID(sID) || n < 1 || n > 5) return -1;
  const QString text =
      modINIMod::ReadINI(songs::CueSection(n), QStringLiteral("CUESTART"), QStringLiteral("-1"), songs::SongINIFile(sID));
  bool ok = false;
  const double ms = text.trimmed().toDouble(&ok);
  if (!ok) throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
  // Rounding yields whole milliseconds: "83400.6" becomes 83401.
  return std::round(ms);
}

QString ReadDefaultCue(const QString& sID) {
  if (!songs::IsSongID(sID)) return QStringLiteral("-1");
  return modINIMod::ReadINI(kCueInfo, QStringLiteral("DEFAULTCUE"), QStringLiteral("-1"), songs::SongINIFile(sID));
}

bool WriteCueStart(const QString& sID, int n, const QString& value) {
  if (!songs::IsSongID(sID) || n < 1 || n > 5) return false;
  return modINIMod::WriteINI(songs::CueSection(n), QStringLiteral("CUESTART"), value, songs::SongINIFile(sID));
}

bool WriteDefaultCue(const QString& sID, const QString& value) {
  if (!songs::IsSongID(sID)) return false;
  return modINIMod::WriteINI(kCueInfo, QStringLiteral("DEFAULTCUE"), value, songs::SongINIFile(sID));
}

QString CueRowText(int n, double ms) {
  // Only exactly -1 counts as unset.
  if (ms == -1) return QString::number(n) + QStringLiteral(". NO CUE");
  return QString::number(n) + QStringLiteral(". CUE: ") + frame::SecondsToTime(ms / 1000);
}

// ListIndex is -1 with no selection, which gives 0.
int SelectedCueNumber(frmPlayer& frm) { return frm.cboSongInfo(0).ListIndex() + 1; }

void RewriteCueRow(frmPlayer& frm, int n, const QString& text) {
  controls::ComboBox& list = frm.cboSongInfo(0);
  // The row is removed and then inserted at the same index, so row r still shows cue r + 1.
  list.RemoveItem(n - 1);
  list.AddItem(text, n - 1);
  list.setListIndex(n - 1);
}

}  // namespace player::songinfo
