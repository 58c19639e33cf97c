#include "player/stats/NewSongsDates.h"

#include <QDate>
#include <cmath>
#include <optional>

#include "frame/DateForms.h"
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "player/stats/NewSongsReview.h"
#include "player/stats/RowTexts.h"
#include "player/stats/StatColumns.h"
#include "player/window/frmPlayer.h"

namespace player::stats {
namespace {

using namespace newsongs;

[[noreturn]] void TypeMismatch(const QString& text) {
  throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch: ") + text);
}

// The age limit in days a setting gives: N weeks 7 x N, N months 30 x N
// (N the number its first two characters make); none for "Never". A
// setting that says none of these is a failure.
std::optional<int> AgeLimit(const QString& setting) {
  const QString lower = setting.toLower();
  const int days = lower.contains(u"week") ? 7 : lower.contains(u"month") ? 30 : 0;
  if (days == 0) {
    if (lower.contains(u"never")) return std::nullopt;
    TypeMismatch(setting);
  }
  bool number = false;
  const double n = setting.left(2).trimmed().remove(QChar('W')).toDouble(&number);
  if (!number) TypeMismatch(setting);
  return days * static_cast<int>(std::nearbyint(n));
}

}  // namespace

void UpdateNewSongList(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdateNewSongList")};
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Update New Song List")); });
  const QDate today = platform::clock().Now().date();
  QString setting;
  t.step([&] {
    setting = modINIMod::ReadINI(QStringLiteral("PLAYLIST SETTINGS"), QStringLiteral("AUTO-REMOVE-NEW-SONGS"),
                                 QStringLiteral("1 Month"), frame::ProfileSettingsFile());
  });
  std::optional<int> limit;
  bool never = false;
  if (!t.step([&] {
        limit = AgeLimit(setting);
        never = !limit;
      }))
    return;
  if (never) return;
  controls::ListView& songs = frm.lvwNewSongs(0);
  controls::ListView& review = frm.lvwNewSongs(1);
  review.ListItems.Clear();
  // A setting that gave no limit offers nothing.
  for (int r = 1; limit && r <= songs.ListItems.Count(); ++r) {
    const controls::ListItem row = songs.ListItems(r);
    t.step([&] {
      const QDate lastPlay = frame::ReadShortDate(row.SubItems(kLastPlay));
      if (!lastPlay.isValid()) TypeMismatch(row.SubItems(kLastPlay));
      if (lastPlay.daysTo(today) < *limit) return;
      controls::ListItem copy = review.ListItems.Add(QString::number(review.ListItems.Count() + 1));
      int cell = 0;
      for (int column : {kTitle, kArtist, kLastPlay, kFilename}) copy.setSubItems(++cell, row.SubItems(column));
    });
    if (t.left()) return;
  }
  const bool ask = review.ListItems.Count() > 0;
  if (!ask) return CloseNewSongsReview(frm);
  OpenNewSongsReview(frm);
  modErrorHandling::LogEvent(QStringLiteral("Asking about removal on new songs"));
}

void UpdateNewSongDate(frmPlayer& frm, const QString& path) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("UpdateNewSongDate")};
  controls::ListView& songs = frm.lvwNewSongs(0);
  const int count = songs.ListItems.Count();
  for (int r = 1; r <= count; ++r) {
    platform::DoEvents();
    // A handler that ran meanwhile may have taken rows away.
    if (r > songs.ListItems.Count()) return;
    controls::ListItem row = songs.ListItems(r);
    if (row.SubItems(kFilename) != path) continue;
    t.step([&] { row.setSubItems(kLastPlay, SessionLastPlay()); });
    return;
  }
}

}  // namespace player::stats
