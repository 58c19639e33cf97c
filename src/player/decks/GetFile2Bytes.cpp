// A song file read whole into an output's memory image.
#include <QFile>

#include "frame/Trap.h"
#include "platform/RegularFile.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"

namespace player::decks {

QByteArray ReadSongImage(const QString& sFile) {
  // Play re-reads a stopped deck's file by its name: whatever now stands
  // there must not make the window wait (a FIFO put in the song's place).
  QFile file;
  if (!platform::OpenRegularFile(file, sFile))
    throw platform::VbError(platform::vbErrFileNotFound, QStringLiteral("File not found"));
  const qint64 length = file.size();
  QByteArray bytes(length + 1, '\0');
  if (file.read(bytes.data(), length) != length)
    throw platform::VbError(platform::vbErrInputPastEnd, QStringLiteral("Input past end of file"));
  return bytes;
}

bool GetFile2Bytes(frmPlayer&, const QString& sFile, int iPlayer, const QByteArray& read) {
  QByteArray* image = iPlayer == 1   ? &modVariables::bytP1File
                      : iPlayer == 2 ? &modVariables::bytP2File
                      : iPlayer == 3 ? &modVariables::bytHPFile
                                     : nullptr;
  if (!image) return true;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("GetFile2Bytes")};
  bool whole = false;
  t.step([&] {
    // A new image, never one a stream still reads: the streams share the
    // old bytes and keep them for as long as they play.
    *image = read.isEmpty() ? ReadSongImage(sFile) : read;
    whole = true;
  });
  if (!whole) image->clear();
  return whole;
}

}  // namespace player::decks
