#include "player/stats/MostPlayed.h"

#include <cmath>
#include <limits>
#include <optional>

#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "lists/PlaylistRowCells.h"
#include "player/favorites/AddToFavorites.h"
#include "player/organiser/iPod.h"
#include "player/stats/RowTexts.h"
#include "player/stats/StatColumns.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"

namespace player::stats {
namespace {

using namespace mostplayed;

// A whole number from a text that reads as a number, rounded half to even.
std::optional<double> WholeNumber(const QString& text) {
  bool number = false;
  const double value = text.trimmed().toDouble(&number);
  if (!number) return std::nullopt;
  return std::nearbyint(value);
}

// The plays after `plays`. Counts are 32-bit, as the song's own count is:
// a count stuck at 32,767 would lose every later play and report an error
// at each. The last one is refused rather than wrapped.
QString NextPlays(double plays) {
  if (!(plays >= std::numeric_limits<qint32>::min() && plays < std::numeric_limits<qint32>::max()))
    throw platform::VbError(platform::vbErrOverflow, QStringLiteral("Overflow"));
  return QString::number(static_cast<qint32>(plays) + 1);
}

}  // namespace

std::optional<double> GeneralThreshold() {
  const QString setting = modINIMod::ReadINI(QStringLiteral("PLAYLIST SETTINGS"), QStringLiteral("AUTO-TO-GEN-FAV"),
                                             QStringLiteral("30 Plays"), frame::ProfileSettingsFile());
  if (setting == u"Never") return std::nullopt;
  return WholeNumber(setting.left(3));
}

void UpdateMostPlayedPosition(frmPlayer& frm, const QString& path) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdateMostPlayedPosition")};
  if (!songs::IsTaggedSong(path) || iPod::OnTheIPod(path)) return;
  controls::ListView& list = frm.lvwMostPlayed();
  std::optional<controls::ListItem> row;
  t.step([&] {
    for (int r = 1; r <= list.ListItems.Count() && !row; ++r)
      if (list.ListItems(r).SubItems(kFilename) == path) row = list.ListItems(r);
  });
  SongRowTexts texts;
  t.step([&] { texts = ReadSongRowTexts(path); });
  const QString lastPlay = SessionLastPlay();

  if (!row) {
    t.step([&] {
      controls::ListItem added = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
      const QString cells[] = {RowBPM(path, QStringLiteral("0.0")), texts.Title, texts.Artist, texts.Time,
                               texts.Genre, QStringLiteral("1"), lastPlay, path};
      for (int i = 0; i < kFilename; ++i) added.setSubItems(i + 1, cells[i]);
      lists::SetRowColor(added, lists::kPlayedColor, kFilename);
    });
    frm.sMostPlayedTotal.add(path);
    return;
  }

  const std::optional<double> plays = WholeNumber(row->SubItems(kPlays));
  // A count that cannot go up stays as it is.
  QString count = plays ? row->SubItems(kPlays) : QStringLiteral("1");
  if (plays && !t.step([&] { count = NextPlays(*plays); })) return;
  t.step([&] {
    if (plays) row->setSubItems(1, RowBPM(path, QStringLiteral("0.0")));
    const QString cells[] = {texts.Title, texts.Artist, texts.Time, texts.Genre, count, lastPlay};
    for (int i = 0; i < 6; ++i) row->setSubItems(i + 2, cells[i]);
  });
  if (!plays) return;
  std::optional<double> threshold;
  t.step([&] { threshold = GeneralThreshold(); });
  if (threshold && count.toDouble() >= *threshold)
    t.step([&] { favorites::AddToFavorites(frm, QStringLiteral("General"), path); });
}

}  // namespace player::stats
