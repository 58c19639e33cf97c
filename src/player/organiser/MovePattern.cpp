#include "player/organiser/MovePattern.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "frame/PathNames.h"

namespace player::organiser {
namespace {

// Placeholders in the order they are put in: a title holding "%artist%"
// gets the artist's name, as the patterns always did.
QString PutInTags(QString text, const SongTags& tags) {
  text.replace(QStringLiteral("%genre%"), tags.genre);
  text.replace(QStringLiteral("%album%"), tags.album);
  text.replace(QStringLiteral("%title%"), tags.title);
  text.replace(QStringLiteral("%artist%"), tags.artist);
  text.replace(QStringLiteral("%track%"), tags.track);
  // Whatever "%" is left (from a tag, or an unknown placeholder).
  text.replace(QLatin1Char('%'), QStringLiteral("!!!"));
  return text;
}

bool IsPlainLevel(const QString& level) {
  if (level.isEmpty() || level == u"." || level == u"..") return false;
  for (QChar c : level)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
  return true;
}

}  // namespace

const QStringList& BuiltInPatterns() {
  static const QStringList patterns = {
      QStringLiteral("\\%genre%\\%artist%\\%album%\\%track%. %title% - %artist%"),
      QStringLiteral("\\%genre%\\%artist%\\%track%. %title% - %artist%"),
      QStringLiteral("\\%artist%\\%album%\\%track%. %title% - %artist%"),
      QStringLiteral("\\%artist%\\%track%. %title% - %artist%"),
  };
  return patterns;
}

QString TrackForName(const QString& track) {
  static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+(\\.\\d*)?|\\.\\d+)\\s*$"));
  if (!number.match(track).hasMatch()) return QStringLiteral("00");
  // Rounded half to even, as the track always was; a value past 16 bits is
  // simply 10 or more.
  return std::nearbyint(track.toDouble()) < 10 ? QLatin1Char('0') + track : track;
}

std::optional<QString> BuildTargetPath(const QString& root, const QString& pattern, SongTags tags,
                                       const QString& extension) {
  modAutoSizeListView::CleanFileName(tags.title);
  modAutoSizeListView::CleanFileName(tags.artist);
  modAutoSizeListView::CleanFileName(tags.album);
  // Genre and track are cleaned like the others ("Rock/Pop" names the
  // folder "RockPop"): they are tag text as much as a title is, and a "/"
  // or "\" left in them would split the level into folders the pattern
  // never had, named by whatever the tag holds.
  modAutoSizeListView::CleanFileName(tags.genre);
  tags.track = TrackForName(tags.track);
  modAutoSizeListView::CleanFileName(tags.track);

  static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
  // Empty pieces of the pattern itself (its leading "\", a doubled one)
  // are no level; a level that only the tags leave empty refuses the song.
  const QStringList pieces = pattern.split(separators);
  QString path = QDir::cleanPath(root);
  if (path.endsWith(QLatin1Char('/'))) path.chop(1);  // the root folder "/"
  if (pieces.last().isEmpty()) return std::nullopt;  // no file name
  for (qsizetype i = 0; i < pieces.size(); ++i) {
    if (pieces[i].isEmpty()) continue;
    const QString level = PutInTags(pieces[i], tags);
    if (!IsPlainLevel(level)) return std::nullopt;
    path += QLatin1Char('/') + level;
  }
  return path + extension;
}

bool IsUsablePattern(const QString& pattern) {
  const SongTags plain{QStringLiteral("Title"), QStringLiteral("Artist"), QStringLiteral("Album"), QStringLiteral("1"),
                       QStringLiteral("Genre")};
  return BuildTargetPath(QStringLiteral("/"), pattern, plain, QStringLiteral(".mp3")).has_value();
}

}  // namespace player::organiser
