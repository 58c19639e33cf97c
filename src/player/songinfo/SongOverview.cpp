#include "player/songinfo/SongOverview.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <algorithm>

#include "frame/INI.h"
#include "frame/Trap.h"
#include "player/decks/SongTags.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"
#include "songs/clsMP3.h"

namespace player::songinfo {
namespace {

const QString kNull = QStringLiteral("NULL");
const QString kNA = QStringLiteral("N/A");
// Songs that carry no tags count under an ID of thirteen zeros.
const QString kUntaggedID = QStringLiteral("0000000000000");

// A key of [SONG INFO] of the song `id`, "NULL" when the song has no INI.
QString SongKey(const QString& id, const QString& key) {
  if (!songs::IsSongID(id) || !songs::SongINIExists(id)) return kNull;
  return modINIMod::ReadINI(QStringLiteral("SONG INFO"), key, kNull, songs::SongINIFile(id));
}

QString Stored(const QString& value, const QString& fallback) { return value == kNull ? fallback : value; }

// The title and artist of the song linked at `path`, read as an MP3 whatever
// its type; "N/A" for no song there.
QString LinkedSong(const QString& path) {
  if (path == kNull || !QFileInfo(path).isFile()) return kNA;
  songs::clsMP3 mp3;
  mp3.SetFilePath(path);
  mp3.ReadMP3Info();
  return QString(mp3.Title()).remove(QChar(0)) + QStringLiteral(" - ") + QString(mp3.Artist()).remove(QChar(0));
}

// The line as the label can show it whole. It is measured in the label's
// own font: the ticker's measuring font is narrower, and a line that passed
// it lost its end, dots and all. A line as wide as the label is cut at the
// first character that reaches the width and its last three characters
// become dots; where the dots are wider than what they replace, a character
// more goes before them until the line fits.
QString Fitted(const QString& line, const controls::Label& label) {
  const QFontMetricsF metrics(label.font());
  const auto wide = [&](const QString& text) { return metrics.horizontalAdvance(text) >= label.width(); };
  if (!wide(line)) return line;
  qsizetype end = 1;
  while (end < line.size() && !wide(line.left(end))) ++end;
  QString cut = line.left(end);
  for (qsizetype k = std::max<qsizetype>(0, end - 3); k < end; ++k) cut[k] = QLatin1Char('.');
  while (cut.size() > 3 && wide(cut)) cut.remove(cut.size() - 4, 1);
  return cut;
}

}  // namespace

void LoadSongInfoOverView(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadSongInfoOverView")};
  QString path;
  if (!t.step([&] { path = frm.GetSelectedFilename(); })) return;
  QString title, artist, genre, id;
  t.step([&] {
    if (!songs::IsTaggedSong(path)) {
      title = QFileInfo(path).fileName();
      title.chop(4);
      artist = kNA;
      id = kUntaggedID;
      return;
    }
    const decks::SongTags tags = decks::ReadSongTags(path);
    title = tags.Title;
    artist = tags.Artist;
    genre = tags.Genre;
    id = songs::StripSongIDTag(tags.Comment);
  });
  const QString q = QStringLiteral("\"");
  const QString lines[] = {
      title + QStringLiteral(" - ") + artist,
      QStringLiteral("Played ") + q + QLatin1Char(' ') + Stored(SongKey(id, QStringLiteral("NUMPLAYS")), QStringLiteral("0")) +
          QLatin1Char(' ') + q + QStringLiteral(" Times."),
      QStringLiteral("Last play: ") + Stored(SongKey(id, QStringLiteral("LASTPLAY")), kNA),
      QStringLiteral("Song After: ") + LinkedSong(SongKey(id, QStringLiteral("SONGAFTER"))),
      QStringLiteral("Song Before: ") + LinkedSong(SongKey(id, QStringLiteral("SONGBEFORE"))),
      QStringLiteral("Genre: ") + genre,
      QStringLiteral("Added: ") + Stored(SongKey(id, QStringLiteral("LIBDATE")), kNA)};
  controls::Label& label = frm.lblSongInfoLabel(0);
  QString text;
  for (const QString& line : lines) text += Fitted(line, label) + QStringLiteral("\r\n");
  t.step([&] { label.setCaption(text); });
}

}  // namespace player::songinfo
