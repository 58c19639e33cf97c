// cls_R_OGGInfo on random bytes: a read either finds comments or says why
// not, and a failed read leaves every field empty.
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "songs/cls_R_OGGInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QTemporaryDir dir;
  const QString path = dir.path() + "/fuzz.ogg";
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return 0;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  }
  songs::cls_R_OGGInfo ogg;
  ogg.SetFilePath(path);
  ogg.ReadOGGInfo();
  const bool failed = !ogg.Error().isEmpty();
  if (failed == ogg.TagPresent()) std::abort();
  if (failed && !(ogg.Title() + ogg.Artist() + ogg.Album() + ogg.Genre() + ogg.Comment() + ogg.FileDate()).isEmpty())
    std::abort();
  (void)ogg.TrackNumber();
  return 0;
}
