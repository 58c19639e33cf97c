// clsMP3: the path, the ID3v1 tag and its writing.
#include "songs/clsMP3.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <optional>

#include "platform/RegularFile.h"
#include "platform/RegularFileBytes.h"
#include "songs/FileAttributes.h"
#include "songs/Genres.h"
#include "songs/SpaceTrim.h"
#include "songs/Windows1252.h"

namespace songs {
namespace {

constexpr int kTagSize = 128;


// The number `text` reads as (blanks around it allowed), if it reads as one.
std::optional<double> readNumber(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

QString withoutNuls(QString text) { return text.remove(QChar(0)); }

}  // namespace

void SplitFilePath(const QString& filePath, QString& path, QString& fileName) {
  const qsizetype slash = filePath.lastIndexOf(QChar('/'));
  path = filePath.left(slash + 1);
  fileName = filePath.mid(slash + 1);
}

QString FixedWidth(const QString& text, int width) { return text.left(width).leftJustified(width, QChar(' ')); }

void clsMP3::SetFilePath(const QString& sFilePath) {
  filePath_ = sFilePath;
  SplitFilePath(filePath_, path_, fileName_);
}

QString clsMP3::FileAttributes() const { return GetFileAttributes(filePath_); }

void clsMP3::SetFileAttributes(const QString& sAttributes) { songs::SetFileAttributes(filePath_, sAttributes); }

bool clsMP3::FileExists() const { return !filePath_.isEmpty() && QFileInfo::exists(filePath_); }

QString clsMP3::tagText(const QString& field) const { return tagPresent_ ? TrimSpaces(field) : QString(); }

int clsMP3::ReadMP3Info() {
  // A reused object forgets the previous file first, so that no value of it
  // can pass for this file's.
  *this = [&] {
    clsMP3 fresh;
    fresh.SetFilePath(filePath_);
    return fresh;
  }();
  title_ = artist_ = album_ = QString(30, QChar(' '));
  year_ = QString(4, QChar(' '));
  track_ = QString(2, QChar(' '));
  comment_ = QString(29, QChar(' '));
  // One open serves the tag and the header; only a file that cannot be
  // opened is asked whether it is there at all.
  platform::RegularFileBytes file;
  if (!file.Open(filePath_) && !FileExists()) return -1;
  ReadID3Tag(file);
  ReadHeader(file);
  return 0;
}

void clsMP3::ReadID3Tag(const platform::RegularFileBytes& file) {
  tagPresent_ = false;
  if (file.Size() < kTagSize) return;
  const QByteArray block = file.Read(file.Size() - kTagSize, kTagSize);
  if (block.size() != kTagSize || !block.startsWith("TAG")) return;
  tagPresent_ = true;
  auto text = [&](int offset, int width) {
    return FixedWidth(withoutNuls(DecodeWindows1252(block.mid(offset, width))), width);
  };
  title_ = text(3, 30);
  artist_ = text(33, 30);
  album_ = text(63, 30);
  year_ = text(93, 4);
  comment_ = DecodeWindows1252(block.mid(97, 29));
  commentAndTrack_ = block.mid(97, 30);
  track_ = FixedWidth(QString::number(static_cast<unsigned char>(block[126])).left(2), 2);
  genre_ = GenreName(static_cast<unsigned char>(block[127]));
}

int clsMP3::WriteID3Tag() {
  if (!FileExists()) return -1;
  const QString attributes = FileAttributes();
  SetFileAttributes(QStringLiteral("Normal"));

  // A genre held as a number text is taken as that genre number.
  const QString genre = TrimSpaces(genre_);
  bool isNumber = false;
  const int genreNumber = genre.toInt(&isNumber);
  const int genreByte = isNumber ? (genreNumber >= 0 && genreNumber <= 158 ? genreNumber : 255) : GenreNumber(genre);

  QByteArray block("TAG");
  block += EncodeWindows1252(title_);
  block += EncodeWindows1252(artist_);
  block += EncodeWindows1252(album_);
  block += EncodeWindows1252(year_);
  block += commentAndTrackBytes();
  block += static_cast<char>(genreByte);

  // Whether the file ends in a tag is looked up again now: a tag read earlier
  // may be gone, and overwriting the last 128 bytes of a file without one
  // would destroy audio.
  bool written = false;
  QFile file;
  if (block.size() == kTagSize && platform::OpenRegularFile(file, filePath_, QIODevice::ReadWrite)) {
    bool hasTag = false;
    if (file.size() >= kTagSize && file.seek(file.size() - kTagSize)) hasTag = file.read(3) == "TAG";
    written = file.seek(hasTag ? file.size() - kTagSize : file.size()) && file.write(block) == kTagSize;
    written = file.flush() && written;
    file.close();
  }
  if (written) tagPresent_ = true;
  SetFileAttributes(attributes);
  return written ? 1 : 0;
}

// Bytes 97 to 126 of the block. The comment and the track byte go back
// exactly as read unless that property was set on this object: the comment's
// spaces and NULs are different bytes to other tag readers, and the last
// byte of an ID3v1.0 comment is text, not a track.
QByteArray clsMP3::commentAndTrackBytes() const {
  const bool tagRead = commentAndTrack_.size() == 30;
  const bool readTrackByte = tagRead && commentAndTrack_[28] == '\0';  // ID3v1.1
  QByteArray bytes;
  if (tagRead && !commentSet_) {
    bytes = commentAndTrack_;
    if (!trackSet_) return bytes;
    bytes.truncate(28);
  } else {
    bytes = EncodeWindows1252(comment_.left(28));
    bytes.replace(' ', '\0');
  }
  bytes += '\0';
  if (tagRead && !trackSet_) return bytes + (readTrackByte ? commentAndTrack_[29] : '\0');
  // A track text that is not a whole number from 0 to 255 is track 0.
  bool isNumber = false;
  const int trackNumber = TrimSpaces(track_).toInt(&isNumber);
  return bytes + static_cast<char>(isNumber && trackNumber >= 0 && trackNumber <= 255 ? trackNumber : 0);
}

bool clsMP3::SetTitle(const QString& sTitle) {
  title_ = FixedWidth(sTitle, 30);
  return WriteID3Tag() == 1;
}

bool clsMP3::SetArtist(const QString& sArtist) {
  artist_ = FixedWidth(sArtist, 30);
  return WriteID3Tag() == 1;
}

bool clsMP3::SetAlbum(const QString& sAlbum) {
  album_ = FixedWidth(sAlbum, 30);
  return WriteID3Tag() == 1;
}

bool clsMP3::SetComment(const QString& sComment) {
  comment_ = FixedWidth(sComment, 29);
  commentSet_ = true;
  return WriteID3Tag() == 1;
}

bool clsMP3::SetGenre(const QString& sGenre) {
  genre_ = sGenre;
  return WriteID3Tag() == 1;
}

// An empty year stays empty: a song whose tag names no year must not come
// out of a save dated by some default.
bool clsMP3::SetYear(const QString& sYear) {
  if (!sYear.isEmpty()) {
    const std::optional<double> number = readNumber(sYear);
    if (!number || *number > 9999) return false;
  }
  year_ = FixedWidth(sYear, 4);
  return WriteID3Tag() == 1;
}

bool clsMP3::SetTrack(const QString& sTrack) {
  QString track = sTrack.isEmpty() ? QStringLiteral("0") : sTrack;
  const std::optional<double> number = readNumber(track);
  if (!number) return false;
  if (*number > 99) track = QStringLiteral("99");
  track_ = FixedWidth(track, 2);
  trackSet_ = true;
  return WriteID3Tag() == 1;
}

}  // namespace songs
