// clsMP3: renaming a file after its tag and cutting the tag off a file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "songs/FileAttributes.h"
#include "songs/SpaceTrim.h"
#include "songs/clsMP3.h"

namespace songs {
namespace {

constexpr int kTagSize = 128;


// A song file itself: a regular file, not a link to one elsewhere.
bool isSongFile(const QString& path) {
  const QFileInfo info(path);
  return info.exists() && info.isFile() && !info.isSymLink();
}

bool hasControlCharacter(const QString& text) {
  for (const QChar c : text)
    if (c.unicode() < 32 || c.unicode() == 127) return true;
  return false;
}

}  // namespace

int clsMP3::RenameFile(QString& NewName) {
  if (!tagPresent_) return 0;
  const std::pair<const char*, QString> fields[] = {
      {"%a", Artist()}, {"%t", Album()}, {"%n", Title()}, {"%i", Artist()},
      {"%y", Year()},   {"%g", Genre()}, {"%c", Comment()},
  };
  for (const auto& [placeholder, text] : fields) NewName.replace(QLatin1String(placeholder), text);
  NewName = TrimSpaces(NewName);
  if (NewName.endsWith(QChar('-')) || NewName.endsWith(QChar(' ')) || NewName.endsWith(QChar('_'))) {
    NewName = TrimSpaces(NewName);
    NewName.chop(1);
  }
  // Whole seconds of the stored play time, half to even.
  const qint64 seconds = std::llrint(std::nearbyint(static_cast<double>(playTime_)));
  const std::pair<const char*, QString> header[] = {
      {"%b", TrimSpaces(bitRate_)},
      {"%f", TrimSpaces(samplerate_)},
      {"%s", QString::number(seconds)},
      {"%m", QString::number(seconds / 60) + QChar(':') + QStringLiteral("%1").arg(seconds % 60, 2, 10, QChar('0'))},
      {"%x", TrimSpaces(channelMode_)},
      {"%l", TrimSpaces(layer_)},
      {"%v", TrimSpaces(mpegVersion_)},
  };
  for (const auto& [placeholder, text] : header) NewName.replace(QLatin1String(placeholder), text);
  NewName.remove(QChar(0)).remove(QChar(1)).replace(QChar('"'), QChar('\''));
  for (const QChar gone : {QChar('*'), QChar('?'), QChar('/'), QChar('\\'), QChar('|')}) NewName.remove(gone);
  NewName.replace(QChar(':'), QChar('.')).replace(QChar('<'), QChar('[')).replace(QChar('>'), QChar(']'));
  NewName.replace(QChar('\n'), QChar(' '));
  if (!NewName.endsWith(QStringLiteral(".mp3"))) NewName += QStringLiteral(".mp3");

  // The name comes from tag text: one plain component in the file's own
  // folder, never a control character or a name without a stem, and never
  // over another file (the rename itself refuses to replace one).
  if (NewName == QStringLiteral(".mp3") || hasControlCharacter(NewName)) return -1;
  const QString from = path_ + fileName_;
  const QString to = path_ + NewName;
  if (!isSongFile(from) || QFileInfo(to).exists() || QFileInfo(to).isSymLink()) return -1;
  if (!QFile::rename(from, to)) return -1;
  fileName_ = NewName;
  filePath_ = path_ + fileName_;
  return 1;
}

int clsMP3::RemoveTag() {
  const QString path = path_ + fileName_;
  if (!QFileInfo::exists(path)) return -1;
  // Only the song file itself is cut, never what a link points to.
  if (!isSongFile(path)) return -1;
  const QString attributes = songs::GetFileAttributes(path);
  songs::SetFileAttributes(path, QStringLiteral("Normal"));
  int result = -1;
  const QByteArray native = QFile::encodeName(path);
  const int fd = ::open(native.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    char marker[3] = {};
    const bool tagged = st.st_size >= kTagSize && ::pread(fd, marker, 3, st.st_size - kTagSize) == 3 &&
                        QByteArray(marker, 3) == "TAG";
    result = !tagged ? 0 : ::ftruncate(fd, st.st_size - kTagSize) == 0 ? 1 : -1;
  }
  if (fd >= 0) ::close(fd);
  songs::SetFileAttributes(path, attributes);
  return result;
}

}  // namespace songs
