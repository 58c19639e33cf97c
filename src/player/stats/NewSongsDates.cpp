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

constexpr int kDefaultAgeLimit = 30;  // "1 Month"

// The age limit in days a setting gives: N weeks 7 x N, N months 30 x N
// (N the number its first two characters make); none for "Never". A
// setting that says none of these (an empty one, say; the settings window
// never stores one), or a week or month count that is no number, is noted
// in the event log and the default month is
// used: without a limit the age test of every New Songs row would fail, and
// the start-up would ask about each of them, up to 29 questions before the
// window shows.
std::optional<int> AgeLimit(const QString& setting) {
  const QString lower = setting.toLower();
  const int days = lower.contains(u"week") ? 7 : lower.contains(u"month") ? 30 : 0;
  if (days == 0 && lower.contains(u"never")) return std::nullopt;
  bool number = false;
  const double n = days == 0 ? 0 : setting.left(2).trimmed().remove(QChar('W')).toDouble(&number);
  if (number) return days * static_cast<int>(std::nearbyint(n));
  modErrorHandling::LogEvent(QStringLiteral("AUTO-REMOVE-NEW-SONGS \"%1\" is not an age: 1 Month used").arg(setting));
  return kDefaultAgeLimit;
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
  const std::optional<int> limit = AgeLimit(setting);
  if (!limit) return;
  controls::ListView& songs = frm.lvwNewSongs(0);
  controls::ListView& review = frm.lvwNewSongs(1);
  review.ListItems.Clear();
  for (int r = 1; r <= songs.ListItems.Count(); ++r) {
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
    platform::DoEventsEachFrame();
    // A handler that ran meanwhile may have taken rows away.
    if (r > songs.ListItems.Count()) return;
    controls::ListItem row = songs.ListItems(r);
    if (row.SubItems(kFilename) != path) continue;
    t.step([&] { row.setSubItems(kLastPlay, SessionLastPlay()); });
    return;
  }
}

}  // namespace player::stats
