/*
 * Composes a deck's song message and puts it on the ticker. LoadPlayerMessage reads the file's
 * tags through ReadTags and takes the song ID from the comment tag. It then pulls play data from
 * the per-song INI through Key and Neighbour and builds two texts line by line: T, fitted to the
 * ticker window, and S, fitted again to the stand-by panel. T becomes lblMessage's caption and S
 * goes to the stand-by mirror. The ticker's scroll state is then reset and both message pictures
 * are shown.
 */
#include "player/ticker/DeckMessages.h"

#include <QFileInfo>
#include <cmath>

#include "frame/INI.h"
#include "frame/Trap.h"
#include "songs/SongIDLookup.h"
#include "songs/clsMP3.h"
#include "player/decks/SongTags.h"
#include "player/ticker/StandbyMirror.h"
#include "player/ticker/TextFitting.h"
#include "player/ticker/TickerLooks.h"
#include "player/standby/frmStandby.h"
#include "player/window/frmPlayer.h"

namespace player::ticker {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

struct Song {
  QString title, artist, genre, comment;
};

// A line is cropped only when CheckMessLineLen reports it too long; otherwise it is returned
// unchanged.
QString Fit(const QString& line, int width) { return CheckMessLineLen(line, width) ? CropMessLine(line, width) : line; }

Song ReadTags(const QString& file) {
  const decks::SongTags tags = decks::ReadSongTags(file);
  Song song{tags.Title, tags.Artist, tags.Genre, tags.Comment};
  // With no title tag, the file name minus its last four characters is used: "/music/Song.mp3"
  // gives "Song". The max keeps a name shorter than four characters from giving a negative length;
  // such a name yields an empty title.
  if (song.title.isEmpty()) {
    const QString name = file.mid(file.lastIndexOf(u'/') + 1);
    song.title = name.left(std::max<qsizetype>(0, name.size() - 4));
  }
  if (song.artist.isEmpty()) song.artist = QStringLiteral("Unknown Artist");
  if (song.genre.isEmpty()) song.genre = QStringLiteral("Unknown Genre");
  return song;
}

// A key of the song's INI file; the fallback without an ID, without the
// file, or when the key is missing ("NULL").
QString Key(const QString& id, const char* key, const char* missing, const QString& fallback) {
  // Without a valid ID or an existing INI, nothing is read. The `missing` default matters only for
  // COMMENTCRIT, where an absent key reads "False" rather than "NULL".
  if (!songs::IsSongID(id) || !songs::SongINIExists(id)) return fallback;
  const QString value = modINIMod::ReadINI(QStringLiteral("SONG INFO"), QString::fromLatin1(key),
                                           QString::fromLatin1(missing), songs::SongINIFile(id));
  return value == u"NULL" ? fallback : value;
}

// The song played after or before: its MP3 tag's title and artist.
QString Neighbour(const QString& id, const char* key) {
  // The key holds a file path. An empty path or a path that is not a file gives "N/A"; otherwise
  // the title and artist are read from that file's MP3 tags with NUL characters removed.
  const QString path = Key(id, key, "NULL", QString());
  if (path.isEmpty() || !QFileInfo(path).isFile()) return QStringLiteral("N/A");
  songs::clsMP3 mp3;
  mp3.SetFilePath(path);
  mp3.ReadMP3Info();
  return mp3.Title().remove(QChar(0)) + QStringLiteral(" - ") + mp3.Artist().remove(QChar(0));
}

}  // namespace

void LoadPlayerMessage(frmPlayer& frm, int iPlayer, const QString&) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadPlayerMessage")};
  standby::frmStandby& sb = standby::frmStandby::Instance();
  // Any value other than 1 selects deck 2.
  const QString file = iPlayer == 1 ? frm.DeckP1.sFilename : frm.DeckP2.sFilename;
  int tickerWidth = 0, standbyWidth = 0;
  t.step([&] {
    tickerWidth = static_cast<int>(std::lround(frm.picMessHolder().Width()));
    standbyWidth = static_cast<int>(std::lround(sb.picMessage->Width()));
  });
  QString T, S;
  // The stand-by line is cut from the already fitted ticker line, not from the raw text.
  auto add = [&](QString line) {
    line = Fit(line, tickerWidth);
    T += line + kCrLf;
    S += Fit(line, standbyWidth) + kCrLf;
  };

  // The extension test ignores case. For such files no tags are read, and the whole notice is
  // fitted once to the ticker width and used for both T and S: "x.WMA" gives "File is WMA.".
  if (file.right(4).toLower() == u".wma") {
    T = S = Fit(QStringLiteral("File is ") + file.right(3).toUpper() + QStringLiteral(".") + kCrLf + kCrLf +
                    QStringLiteral("No song information is available!"),
                tickerWidth);
  } else {
    Song song;
    t.step([&] { song = ReadTags(file); });
    // The ID is recovered from the comment tag; a comment without one leaves every Key call on its
    // fallback.
    const QString id = songs::StripSongIDTag(song.comment);
    t.step([&] { add(song.title + QStringLiteral(" - ") + song.artist); });
    t.step([&] {
      // Missing play data shows "0".
      add(QStringLiteral("Played \" ") + Key(id, "NUMPLAYS", "NULL", QStringLiteral("0")) + QStringLiteral(" \" Times"));
    });
    t.step([&] { add(QStringLiteral("Last play: ") + Key(id, "LASTPLAY", "NULL", QStringLiteral("N/A"))); });
    t.step([&] { add(QStringLiteral("Song After: ") + Neighbour(id, "SONGAFTER")); });
    t.step([&] { add(QStringLiteral("Song Before: ") + Neighbour(id, "SONGBEFORE")); });
    t.step([&] { add(QStringLiteral("Genre: ") + song.genre); });
    t.step([&] { add(QStringLiteral("Added: ") + Key(id, "LIBDATE", "NULL", QStringLiteral("N/A"))); });
    // A COMMENTCRIT of "False" appends the comments at the end. "True" puts the comment block both
    // above and below the rest. Any other value shows no comments. "<BR>" in the stored comments
    // becomes CR LF. Both versions use the block wrapped to the ticker width.
    t.step([&] {
      const QString critical = Key(id, "COMMENTCRIT", "False", QStringLiteral("False"));
      const QString comments =
          Key(id, "COMMENTS", "NULL", QStringLiteral("N/A")).replace(QStringLiteral("<BR>"), kCrLf);
      if (critical == u"False") {
        const QString block = WordWrapMessage(QStringLiteral("Your Comments: ") + comments, tickerWidth);
        T += block;
        S += block;
      } else if (critical == u"True") {
        const QString block =
            WordWrapMessage(QStringLiteral("Your Comments: ") + kCrLf + kCrLf + comments, tickerWidth);
        T = block + kCrLf + kCrLf + T + kCrLf + block;
        S = block + kCrLf + kCrLf + S + kCrLf + block;
      }
    });
  }

  t.step([&] { frm.lblMessage->setCaption(T); });
  // The message's top is set to the holder's height, so it starts just below the holder's bottom
  // edge.
  t.step([&] { frm.picMainMessage().setTop(frm.picMessHolder().Height()); });
  t.step([&] {
    // AutoSize is turned on before the label's height is read, so the picture's height follows the
    // text.
    frm.lblMessage->setAutoSize(true);
    frm.picMainMessage().setHeight(frm.lblMessage->Height());
  });
  t.step([&] { MirrorStartFitted(frm, S); });
  t.step([&] { ShowLookFor(frm, iPlayer == 1 ? QStringLiteral("Player1") : QStringLiteral("Player2")); });
  t.step([&] {
    // The ticker is left on pass 1 of 2 of scrolling, with a message present.
    frm.iScrollTimesMax = 2;
    frm.iScrollTimes = 1;
    frm.bScrollMessage = true;
    frm.bNoMessage = false;
  });
  t.step([&] {
    frm.picMessHolder().show();
    frm.picMainMessage().show();
  });
}

}  // namespace player::ticker
