// The Vorbis comments of an Ogg Vorbis file, read without parsing the Ogg
// pages: the comment header is found by its packet mark, a 2048-byte block is
// taken from there and each field is found by its name. Create one object per
// file and task, set FilePath, call ReadOGGInfo, read the properties (and
// Error when they are empty). Only reads; the Ogg comment tool writes.
#pragma once
#include <QString>

namespace songs {

class cls_R_OGGInfo {
 public:
  // -1 when FilePath names no existing file, else 0 (after ReadTag).
  int ReadOGGInfo();
  // Reads the comments of `fileName`. A failure leaves every property empty
  // and TagPresent false, and says what went wrong in Error.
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
};

}  // namespace songs
