// clsMP3 on random bytes: reading the tag and the frame header, the play
// time, and writing a field back, must neither crash nor leave a file whose
// last 128 bytes are not a tag.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "songs/clsMP3.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  const QString path = dir.path() + "/fuzz.mp3";
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  songs::clsMP3 mp3;
  mp3.SetFilePath(path);
  mp3.ReadMP3Info();
  (void)mp3.Title();
  (void)mp3.Genre();
  (void)mp3.PlayTime();
  (void)mp3.TotalFrames();
  const QString track = mp3.Track();
  if (mp3.SetTrack(track.isEmpty() ? QStringLiteral("1") : track) || mp3.SetTitle(QStringLiteral("fuzz"))) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 128 || !file.seek(file.size() - 128) ||
        file.read(3) != "TAG")
      std::abort();
  }
  return 0;
}
