// The bytes of a regular file that came from outside (a song in a music
// folder), for a reader that looks at a few places of it: the file is opened
// once, as OpenRegularFile opens it (never waiting, regular files only), and
// its first bytes are read in one go. Every system call costs, and a song
// scan reads thousands of files: through QFile each look took a seek, a
// size query and a buffered read of its own.
#pragma once
#include <QByteArray>
#include <QString>

namespace platform {

class RegularFileBytes {
 public:
  RegularFileBytes() = default;
  RegularFileBytes(const RegularFileBytes&) = delete;
  RegularFileBytes& operator=(const RegularFileBytes&) = delete;
  ~RegularFileBytes();

  // Opens the regular file at `path` and reads its first bytes; false, and
  // nothing open, when it cannot be opened or is no regular file.
  bool Open(const QString& path);
  bool IsOpen() const { return fd_ >= 0; }
  // The file's size when it was opened.
  qint64 Size() const { return size_; }
  // Up to `length` bytes from `offset` on: fewer at the file's end, none past
  // it or for a negative offset, as a seek and a read of QFile give them. A
  // file of 64 KiB or less is read as it was when opened.
  QByteArray Read(qint64 offset, qint64 length) const;

 private:
  int fd_ = -1;
  qint64 size_ = 0;
  QByteArray head_;           // the file's first bytes
  bool wholeInHead_ = false;  // the head is the whole file as it was opened
};

}  // namespace platform
