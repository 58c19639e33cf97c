#include "lists/FolderWalk.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <filesystem>

namespace lists {
namespace {

namespace fs = std::filesystem;

struct Listing {
  QStringList folders;  // full paths
  QStringList files;    // bare names
};

bool NameOrder(const QString& a, const QString& b) {
  const int c = a.compare(b, Qt::CaseInsensitive);
  return c != 0 ? c < 0 : a < b;
}

[[noreturn]] void CannotList(const QString& folder, const std::error_code& ec) {
  const int number = ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory
                         ? platform::vbErrPathNotFound
                         : ec == std::errc::permission_denied ? platform::vbErrPermissionDenied
                                                              : platform::vbErrPathFileAccess;
  throw platform::VbError(number, QString::fromLocal8Bit(ec.message()) + QStringLiteral(": ") + folder);
}

Listing List(const QString& folder) {
  Listing listing;
  std::error_code ec;
  fs::directory_iterator it(fs::path(QFile::encodeName(folder).toStdString()), ec);
  if (ec) CannotList(folder, ec);
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) CannotList(folder, ec);
    const QString name = QFile::decodeName(QByteArray::fromStdString(it->path().filename().string()));
    if (name.startsWith(QChar('.'))) continue;
    std::error_code typeEc;
    if (it->is_symlink(typeEc)) {
      // A link to a file is the file; a link to a folder is not followed.
      if (it->is_regular_file(typeEc)) listing.files.push_back(name);
    } else if (it->is_directory(typeEc)) {
      listing.folders.push_back(JoinPath(folder, name));
    } else if (it->is_regular_file(typeEc)) {
      listing.files.push_back(name);
    }
  }
  if (ec) CannotList(folder, ec);
  std::sort(listing.folders.begin(), listing.folders.end(), NameOrder);
  std::sort(listing.files.begin(), listing.files.end(), NameOrder);
  return listing;
}

}  // namespace

QString JoinPath(const QString& folder, const QString& name) {
  return folder.endsWith(QChar('/')) ? folder + name : folder + QChar('/') + name;
}

bool FolderWalk::Walk(const QString& folder) const {
  try {
    if (Entered) Entered(folder);
    const Listing listing = List(folder);
    for (const QString& sub : listing.folders)
      if (!Walk(sub)) return false;
    const int count = static_cast<int>(listing.files.size());
    for (int index = 0; index < count; ++index)
      if (!File(folder, listing.files[index], index, count)) return false;
  } catch (const platform::VbError& error) {
    if (Failed) Failed(folder, error);
  }
  return true;
}

}  // namespace lists
