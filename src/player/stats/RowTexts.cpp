/*
 * Builds a song row's texts from the song's file as it is at call time: tags and playing time, the
 * stored BPM with a caller's fallback, and the session day.
 */
#include "player/stats/RowTexts.h"

#include "frame/TimeFormat.h"
#include "frame/startup/StartupVariables.h"
#include "player/decks/SongTags.h"
#include "songs/SongIDLookup.h"
#include "songs/SongINI.h"

namespace player::stats {

SongRowTexts ReadSongRowTexts(const QString& path) {
  const decks::SongTags tags = decks::ReadSongTags(path);
  QString time;
  // A negative PlayTime means no playing time was read; files that are neither MP3 nor Ogg keep
  // Time empty.
  if (tags.IsMP3)
    time = tags.PlayTime < 0 ? QStringLiteral("N/A") : frame::SecondsToTime(tags.PlayTime);
  else if (songs::SongExtension(path) == u".ogg")
    time = QStringLiteral("N/A");
  return {tags.Title, tags.Artist, time, tags.Genre};
}

QString RowBPM(const QString& path, const QString& none) {
  const QString bpm = songs::QuerySongInfo(path, QStringLiteral("BPM"));
  return bpm == u"NONE" ? none : bpm;
}

// sSessionDate holds dashes, since it names the day folder: 12-13-2026 becomes 12/13/2026.
QString SessionLastPlay() { return QString(modErrorHandling::sSessionDate).replace(QChar('-'), QChar('/')); }

}  // namespace player::stats
