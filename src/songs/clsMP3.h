// The window onto one MP3 file: its ID3v1 tag (the last 128 bytes, with the
// ID3v1.1 track byte), its first MPEG audio frame header and the play time
// estimated from them. Create one object per file and task, set FilePath,
// call ReadMP3Info, then read properties; each tag property set rewrites the
// tag in the file at once. Nothing here raises an error or reports one:
// failures show in the results. The tag is clsMP3.cpp's, the frame header
// clsMP3Header.cpp's, the renaming and the tag's removal clsMP3Files.cpp's.
#pragma once
#include <QString>

namespace platform {
class RegularFileBytes;
}

namespace songs {

class clsMP3 {
 public:
  // -1 when FilePath names no existing file (nothing changes then), else 0.
  // A file that cannot be read leaves every tag property empty.
  int ReadMP3Info();
  // Renames the file after its tag (nothing, and 0, while TagPresent is
  // false). `NewName` is a pattern of placeholders: %a artist, %t album, %n
  // title, %i artist, %y year, %g genre, %c comment (trimmed tag fields), %b
  // bit rate, %f sampling frequency, %s the stored PlayTime in whole seconds,
  // %m it as m:ss, %x channel mode, %l layer, %v version; characters a file
  // name cannot hold are dropped or replaced (":" becomes "."), ".mp3" is
  // added when missing, and `NewName` gives back the final name. 1 when the
  // file now has that name in its own folder (FilePath and FileName follow);
  // -1 when the file is missing, the name is taken, or the name would hold a
  // control character or nothing but ".mp3".
  int RenameFile(QString& NewName);
  // Cuts the ID3v1 tag off the file: 1 when cut, 0 when the file has none,
  // -1 when the file is missing, not a regular file (a link is not followed)
  // or cannot be written. The file's attributes are given back; TagPresent
  // is not changed.
  int RemoveTag();
  // "-2" when no frame was accepted (every header value is then as on a new
  // object), else "". The search starts behind any leading ID3v2 tags.
  QString ReadHeader();

  // Tag fields, trimmed of spaces; empty text while TagPresent is false.
  QString Title() const { return tagText(title_); }
  QString Artist() const { return tagText(artist_); }
  QString Album() const { return tagText(album_); }
  QString Year() const { return tagText(year_); }
  QString Track() const { return tagText(track_); }
  // The comment keeps its NUL characters: a written comment comes back padded with them.
  QString Comment() const { return tagText(comment_); }
  QString Genre() const { return tagText(genre_); }
  bool TagPresent() const { return tagPresent_; }

  // Each stores its field (cut or padded to the field's width) and writes the
  // tag into the file; true when the file was written. The comment and the
  // track byte of a tag read from the file are written back byte for byte
  // until SetComment or SetTrack changes them.
  bool SetTitle(const QString& sTitle);
  bool SetArtist(const QString& sArtist);
  bool SetAlbum(const QString& sAlbum);
  // Empty text is an empty year; a non-number or a number above 9999 changes nothing.
  bool SetYear(const QString& sYear);
  // Empty text is "0"; a non-number changes nothing; above 99 is "99".
  bool SetTrack(const QString& sTrack);
  bool SetComment(const QString& sComment);
  bool SetGenre(const QString& sGenre);

  // The path and its two parts: FileName after the last "/", Path up to and including it.
  void SetFilePath(const QString& sFilePath);
  const QString& FilePath() const { return filePath_; }
  const QString& FileName() const { return fileName_; }
  const QString& Path() const { return path_; }
  QString FileAttributes() const;
  void SetFileAttributes(const QString& sAttributes);

  // The last decoded frame header, as held (not trimmed).
  const QString& MPEGVersion() const { return mpegVersion_; }
  const QString& Layer() const { return layer_; }
  const QString& samplerate() const { return samplerate_; }
  const QString& ChannelMode() const { return channelMode_; }
  const QString& ModeExtension() const { return modeExtension_; }
  const QString& BitRate() const { return bitRate_; }
  const QString& Emphasis() const { return emphasis_; }
  bool CRCPresent() const { return crcPresent_; }
  bool Copyright() const { return copyright_; }
  bool Original() const { return original_; }
  qint16 PrivateBit() const { return privateBit_; }
  QString Padding() const { return QString::number(padding_); }
  QString ValidHeader() const { return validHeader_ ? QStringLiteral("True") : QStringLiteral("False"); }
  qint16 FrameLength() const { return frameLength_; }
  // The file's bytes behind its leading ID3v2 tags, divided by FrameLength.
  qint32 TotalFrames() const { return totalFrames_; }
  // Seconds from the bit rate and the file's bytes behind its leading ID3v2
  // tags (as the header was read), plus 0.05, cut to hundredths; -1 while the
  // last decoded header was invalid. Stores what it returns.
  float PlayTime();

 private:
  QString tagText(const QString& field) const;
  bool FileExists() const;
  void ReadID3Tag(const platform::RegularFileBytes& file);
  QString ReadHeader(const platform::RegularFileBytes& file);
  // -1 when the file does not exist, 0 when the write failed, 1 when written.
  int WriteID3Tag();
  QByteArray commentAndTrackBytes() const;
  qint64 FindFrameHeader(const platform::RegularFileBytes& file);
  qint64 searchFrames(const platform::RegularFileBytes& file);
  void clearHeader();
  qint64 audioBytes() const;
  void DecodeFrameHeader(unsigned char b2, unsigned char b3, unsigned char b4);
  QString GetBitRate(unsigned char b3) const;

  QString filePath_, fileName_, path_;
  QString title_ = QString(30, QChar(0)), artist_ = QString(30, QChar(0)), album_ = QString(30, QChar(0));
  QString year_ = QString(4, QChar(0)), track_ = QString(2, QChar(0)), comment_ = QString(29, QChar(0));
  QString genre_;
  bool tagPresent_ = false;
  QByteArray commentAndTrack_;  // bytes 97 to 126 of the tag as read, empty when none was read
  bool commentSet_ = false, trackSet_ = false;

  QString mpegVersion_ = QString(3, QChar(0)), layer_ = QString(1, QChar(0));
  QString bitRate_ = QString(3, QChar(0)), samplerate_ = QString(5, QChar(0));
  QString channelMode_ = QString(12, QChar(0)), modeExtension_ = QString(2, QChar(0));
  QString emphasis_ = QString(8, QChar(0));
  bool crcPresent_ = false, copyright_ = false, original_ = false, validHeader_ = false;
  qint16 padding_ = 0, privateBit_ = 0, frameLength_ = 0;
  qint32 totalFrames_ = 0;
  float playTime_ = 0;
  qint64 id3v2Size_ = 0;  // the leading ID3v2 tags found by the last frame search
  qint64 fileSize_ = 0;   // the file's size when its header was read last
};

// Splits a path at its last "/" into the folder (with the "/") and the name.
void SplitFilePath(const QString& filePath, QString& path, QString& fileName);

// `text` cut to `width` characters or padded on the right with spaces.
QString FixedWidth(const QString& text, int width);

}  // namespace songs
