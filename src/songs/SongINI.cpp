/*
 * Reads and writes the [SONG INFO] section of a song's INI. Lookups and saves start from a file
 * path and read its comment. They require the "VLM:" prefix, strip it, accept only a digit ID with
 * an existing INI, and then make one trapped INI call. Only CreateSongINIFile makes the song's
 * folder.
 */
#include "songs/SongINI.h"

#include <QDir>
#include <QFileInfo>

#include "frame/DateForms.h"
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/Trap.h"
#include "platform/Clock.h"
#include "songs/SongIDLookup.h"

namespace songs {
namespace {

const QString kSongInfo = QStringLiteral("SONG INFO");
const QString kObject = QStringLiteral("frmPlayer");

}  // namespace

// CueSection(3) gives "CUE3INFO".
QString CueSection(int n) { return QStringLiteral("CUE%1INFO").arg(n); }
QString LoopSection(int n) { return QStringLiteral("LOOP%1INFO").arg(n); }

void CreateSongINIFile(const QString& sFilename, const QString& sID) {
  // The ID names a folder: anything but digits (a comment read from a song
  // file) could lead out of the song INI folder.
  if (!IsSongID(sID)) return;
  frame::Trap t{kObject, QStringLiteral("CreateSongINIFile")};
  const QString folder = SongINIFolder(sID), file = SongINIFile(sID);
  t.step([&] {
    // QDir::mkdir creates only the last level, so a missing parent folder makes this step throw
    // "Path not found".
    if (!QFileInfo::exists(folder) && !QDir().mkdir(folder))
      throw platform::VbError(platform::vbErrPathNotFound, QStringLiteral("Path not found"));
  });
  t.step([&] { modINIMod::WriteINI(kSongInfo, QStringLiteral("FILEPATH"), sFilename, file); });
  t.step([&] { modINIMod::WriteINI(kSongInfo, QStringLiteral("ID"), sID, file); });
  t.step([&] {
    // LIBDATE is today's date in the short form.
    modINIMod::WriteINI(kSongInfo, QStringLiteral("LIBDATE"), frame::ShortDate(platform::clock().Now().date()), file);
  });
}

QString QuerySongInfo(const QString& sFilename, const QString& sCategory) {
  if (!IsTaggedSong(sFilename)) return QString();
  // Ogg NULs are removed so that the "VLM:" prefix is seen.
  return SongInfoOfComment(ReadSongComment(sFilename, true), sCategory);
}

QString SongInfoOfComment(const QString& comment, const QString& sCategory) {
  if (!comment.startsWith(QStringLiteral("VLM:"))) return QStringLiteral("NONE");
  const QString id = StripSongIDTag(comment);
  modErrorHandling::LogEvent(QStringLiteral("Query Song Info: ") + id);
  // "VLM:12a" strips to "12a", which is no ID, so the result is empty text rather than "NONE".
  if (!IsSongID(id)) return QString();
  if (!SongINIExists(id)) return QStringLiteral("NONE");
  QString value;
  frame::Trap t{kObject, QStringLiteral("QuerySongInfo")};
  // ReadINI's default, "NONE", is the result when the key is missing.
  t.step([&] { value = modINIMod::ReadINI(kSongInfo, sCategory, QStringLiteral("NONE"), SongINIFile(id)); });
  return value;
}

void SaveSongInfo(const QString& sFilename, const QString& sCategory, const QString& sValue) {
  if (!IsTaggedSong(sFilename)) return;
  const QString comment = ReadSongComment(sFilename);
  if (!comment.startsWith(QStringLiteral("VLM:"))) return;
  const QString id = StripSongIDTag(comment);
  modErrorHandling::LogEvent(QStringLiteral("Save Song Info: ") + id);
  // Without an existing INI nothing is written; no INI is created here.
  if (!IsSongID(id) || !SongINIExists(id)) return;
  frame::Trap t{kObject, QStringLiteral("SaveSongInfo")};
  t.step([&] { modINIMod::WriteINI(kSongInfo, sCategory, sValue, SongINIFile(id)); });
}

bool CheckForSongINIFile(const QString& sFile) {
  QString id = ReadSongComment(sFile);
  // A bare ID is accepted too, with or without the prefix.
  if (id.startsWith(QStringLiteral("VLM:"))) id = StripSongIDTag(id);
  return IsSongID(id) && SongINIExists(id);
}

}  // namespace songs
