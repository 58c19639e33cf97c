/*
 * Keeps a song's loop bounds in its per-song INI, one section per loop number. The read, write and
 * delete helpers check the ID and loop number before touching the INI, and the list helpers keep
 * row r of the loop list bound to loop r + 1.
 */
#include "player/songinfo/LoopStore.h"

#include <cmath>

#include "frame/INI.h"
#include "frame/TimeFormat.h"
#include "platform/VbError.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"
#include "songs/SongINI.h"

namespace player::songinfo {
namespace {

constexpr int kLoopList = 2;

bool IsLoop(const QString& sID, int n) { return songs::IsSongID(sID) && n >= 1 && n <= 5; }

}  // namespace

double ReadLoopTime(const QString& sID, int n, const QString& key) {
  if (!IsLoop(sID, n)) return -1;
  // A missing key yields the default "-1", which parses to -1, so an unset bound reads the same as
  // an invalid loop.
  const QString text = modINIMod::ReadINI(songs::LoopSection(n), key, QStringLiteral("-1"), songs::SongINIFile(sID));
  bool ok = false;
  const double ms = text.trimmed().toDouble(&ok);
  if (!ok) throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
  // std::round halves away from zero: a stored "1234.5" reads as 1235.
  return std::round(ms);
}

bool WriteLoopTime(const QString& sID, int n, const QString& key, double ms) {
  if (!IsLoop(sID, n)) return false;
  return modINIMod::WriteINI(songs::LoopSection(n), key, QString::number(qint64(std::round(ms))),
                             songs::SongINIFile(sID));
}

bool DeleteLoop(const QString& sID, int n) {
  if (!IsLoop(sID, n)) return false;
  return modINIMod::DeleteINISection(songs::LoopSection(n), songs::SongINIFile(sID));
}

QString LoopRowText(int n, double start, double stop) {
  // The exact -1 test matches what ReadLoopTime returns for an unset start.
  if (start == -1) return QString::number(n) + QStringLiteral(". NO LOOP");
  return QString::number(n) + QStringLiteral(". START: ") + frame::SecondsToTime(start / 1000) +
         QStringLiteral(", STOP: ") + frame::SecondsToTime(stop / 1000);
}

int SelectedLoopNumber(frmPlayer& frm) { return frm.cboSongInfo(kLoopList).ListIndex() + 1; }

bool NoLoopSelected(frmPlayer& frm) {
  return frm.cboSongInfo(kLoopList).Text().contains(QStringLiteral("NO LOOP"), Qt::CaseInsensitive);
}

void RewriteLoopRow(frmPlayer& frm, int n, const QString& text) {
  controls::ComboBox& list = frm.cboSongInfo(kLoopList);
  // Removing and inserting at the same index leaves every other row where it was, so each row
  // still shows its own loop.
  list.RemoveItem(n - 1);
  list.AddItem(text, n - 1);
  list.setListIndex(n - 1);
}

}  // namespace player::songinfo
