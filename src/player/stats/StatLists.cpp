#include "player/stats/StatLists.h"

#include <QDate>
#include <QRegularExpression>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "platform/Clock.h"
#include "player/stats/StatListFiles.h"
#include "player/window/frmPlayer.h"

namespace player::stats {
namespace {

constexpr int kMostPlayedFields = 8;
constexpr int kNewSongsFields = 7;
constexpr int kNewSongsLastPlay = 6;

// The day a New Songs row expires on, from its Last Play ("M/d/yyyy", a time
// may follow) and the age limit ("2 Weeks", "1 Month", ...). An invalid
// date or limit never expires.
QDate ExpiryOf(const QString& lastPlay, const QString& limit) {
  const QDate day = QDate::fromString(lastPlay.section(QChar(' '), 0, 0), QStringLiteral("M/d/yyyy"));
  static const QRegularExpression form(QStringLiteral(R"(^\s*(\d+)\s*(day|week|month|year)s?\s*$)"),
                                       QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = form.match(limit);
  if (!day.isValid() || !m.hasMatch()) return {};
  const int n = m.captured(1).toInt();
  const QString unit = m.captured(2).toLower();
  if (unit == u"day") return day.addDays(n);
  if (unit == u"week") return day.addDays(7 * n);
  if (unit == u"month") return day.addMonths(n);
  return day.addYears(n);
}

}  // namespace

lists::LoadResult LoadMostPlayed(frmPlayer& frm) {
  return LoadStatList(QStringLiteral("mostplayed.vlm"), frm.lvwMostPlayed(), kMostPlayedFields, frm.sMostPlayedTotal,
                      QStringLiteral("LoadMostPlayed"));
}

lists::LoadResult LoadNewSongList(frmPlayer& frm) {
  return LoadStatList(QStringLiteral("newsongs.vlm"), frm.lvwNewSongs(0), kNewSongsFields, frm.sNewSongsTotal,
                      QStringLiteral("LoadNewSongList"));
}

bool SaveMostPlayed_v2(frmPlayer& frm) {
  return SaveStatList(QStringLiteral("mostplayed.vlm"), frm.lvwMostPlayed(), kMostPlayedFields,
                      QStringLiteral("SaveMostPlayed_v2"));
}

bool SaveNewSongList_v2(frmPlayer& frm) {
  return SaveStatList(QStringLiteral("newsongs.vlm"), frm.lvwNewSongs(0), kNewSongsFields,
                      QStringLiteral("SaveNewSongList_v2"));
}

void UpdateNewSongList(frmPlayer& frm) {
  modErrorHandling::LogEvent(QStringLiteral("Update New Song List"));
  const QString limit = modINIMod::ReadINI(QStringLiteral("PLAYLIST SETTINGS"), QStringLiteral("AUTO-REMOVE-NEW-SONGS"),
                                           QStringLiteral("1 Month"), frame::ProfileSettingsFile());
  if (limit == u"Never") return;
  controls::ListView& songs = frm.lvwNewSongs(0);
  controls::ListView& review = frm.lvwNewSongs(1);
  review.ListItems.Clear();
  const QDate today = platform::clock().Now().date();
  for (int r = 1; r <= songs.ListItems.Count(); ++r) {
    const controls::ListItem row = songs.ListItems(r);
    const QDate expiry = ExpiryOf(row.SubItems(kNewSongsLastPlay), limit);
    if (!expiry.isValid() || expiry > today) continue;
    controls::ListItem copy = review.ListItems.Add(QString::number(review.ListItems.Count() + 1));
    for (int i = 1; i <= kNewSongsFields; ++i) copy.setSubItems(i, row.SubItems(i));
  }
  const bool ask = review.ListItems.Count() > 0;
  frm.picPLMenu()(129).setVisible(ask);
  songs.setVisible(!ask);
  if (ask) modErrorHandling::LogEvent(QStringLiteral("Asking about removal on new songs"));
}

}  // namespace player::stats
