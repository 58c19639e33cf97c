// The Vorbis comments of an Ogg Vorbis file: the comment header packet is
// taken whole from the Ogg pages and each field found by its name, in any
// letter case; values are UTF-8 (Windows-1252 when they are not valid UTF-8,
// as older tools wrote them), cut to songs::kMaxTagText characters. Create
// one object per file and task, set
// FilePath, call ReadOGGInfo, read the properties (and Error when they are
// empty). Only reads; the Ogg comment tool writes.
// The header is taken by its own lengths, not found by searching a block
// for the names and for runs of NULs: such a search reads a SUBTITLE as the
// title, runs a value on into a long next comment, and misses every header
// whose vendor string is not 29 or 32 bytes long, and with it the song's ID.
#pragma once
#include <QString>

namespace songs {

class cls_R_OGGInfo {
 public:
  // -1 when FilePath names no existing file, else 0 (after ReadTag).
  int ReadOGGInfo();
  // Reads the comments of `fileName`. A failure leaves every property empty
  // and TagPresent false (an earlier file's tags must not pass for this
  // one's), and says what went wrong in Error.
  void ReadTag(const QString& fileName);

  // The fields, trimmed of spaces; empty text while TagPresent is false.
  QString Title() const { return tagText(title_); }
  QString Artist() const { return tagText(artist_); }
  QString Album() const { return tagText(album_); }
  QString Genre() const { return tagText(genre_); }
  QString FileDate() const { return tagText(fileDate_); }
  QString Comment() const { return tagText(comment_); }
  QString TrackNumber() const { return tagText(QString::number(trackNumber_)); }
  // "" or "ERR:" and the message of the last failed read.
  QString Error() const { return error_.trimmed(); }
  bool TagPresent() const { return tagPresent_; }
  // The last read took the whole comment header, even one without any of
  // the fields above: only then is it known what a rewrite would replace.
  bool CommentsComplete() const { return commentsComplete_; }

  void SetFilePath(const QString& sFilePath);
  const QString& FilePath() const { return filePath_; }
  const QString& FileName() const { return fileName_; }
  // Changes the object's title only; nothing is written.
  void SetTitle(const QString& sTitle) { title_ = sTitle; }

 private:
  QString tagText(const QString& field) const;
  void clearFields();

  QString filePath_, fileName_, path_;
  QString title_, artist_, album_, genre_, fileDate_, comment_;
  qint16 trackNumber_ = 0;
  QString error_;
  bool tagPresent_ = false;
  bool commentsComplete_ = false;
};

}  // namespace songs
