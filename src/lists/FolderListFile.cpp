/*
 * Reads, checks, writes and copies the folder lists under config/options. Each list holds two
 * quoted values a line: a path and a scan flag.
 */
#include "lists/FolderListFile.h"

#include <QFile>

#include "frame/ReplaceFile.h"
#include "frame/TextDecoding.h"
#include "frame/modVariables.h"
#include "lists/ListFileIO.h"
#include "lists/PlaylistFile.h"
#include "platform/VbError.h"

namespace lists {

QString MediaPathsListFile() { return modVariables::sBasePath + QStringLiteral("config/options/medialists.vlm"); }
QString WatchFoldersListFile() { return modVariables::sBasePath + QStringLiteral("config/options/watchfolders.vlm"); }

FolderList ReadFolderList(const QString& path) {
  // A record cut short is only reported in recordCutShort, not thrown. ReadFoldersToScan is the
  // caller that turns it into an error.
  const OldRecords read = ReadOldRecords(frame::DecodeText(ReadWholeFile(path)), 2);
  FolderList list;
  list.recordCutShort = read.recordCutShort;
  list.records.reserve(read.records.size());
  for (const QStringList& record : read.records) list.records.push_back({record[0], record[1]});
  return list;
}

std::vector<FolderRecord> ReadFoldersToScan(const QString& path) {
  FolderList list = ReadFolderList(path);
  // Unlike ReadFolderList, a record cut short here throws "input past end" instead of returning
  // the records before it.
  if (list.recordCutShort)
    throw platform::VbError(platform::vbErrInputPastEnd, QStringLiteral("Input past end of file: ") + path);
  return std::move(list.records);
}

bool FitsFolderList(const QString& path) {
  // The writer escapes nothing, and each value sits in quotes on a line of its own. A quote or
  // line break inside a value would therefore split the record.
  return !path.contains(QChar('"')) && !path.contains(QChar('\r')) && !path.contains(QChar('\n'));
}

void WriteFolderList(const QString& path, const std::vector<FolderRecord>& records) {
  QString text;
  for (const FolderRecord& record : records) {
    // Every record is checked before anything is written, so one bad path or flag throws and
    // leaves the file as it was.
    if (!FitsFolderList(record.Path))
      throw platform::VbError(platform::vbErrBadFileName, QStringLiteral("A folder path cannot hold a double quote or a line break: ") + record.Path);
    if (!FitsFolderList(record.Flag))
      throw platform::VbError(platform::vbErrInvalidCall, QStringLiteral("A scan flag cannot hold a double quote or a line break: ") + record.Flag);
    text += QChar('"') + record.Path + QStringLiteral("\",\"") + record.Flag + QStringLiteral("\"\r\n");
  }
  frame::ReplaceFile(path, text.toUtf8());
}

bool CopyFolderList(const QString& list, const QString& copy) {
  // The old copy is removed first. So when NothingAt holds for the source, no copy remains and the
  // result is false.
  QFile::remove(copy);
  if (NothingAt(list)) return false;
  frame::ReplaceFile(copy, ReadWholeFile(list));
  return true;
}

}  // namespace lists
