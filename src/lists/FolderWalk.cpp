#include "lists/FolderWalk.h"

#include <linux/magic.h>
#include <sys/vfs.h>

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <climits>
#include <filesystem>
#include <optional>

#include "songs/ScanTags.h"

namespace lists {
namespace {

namespace fs = std::filesystem;

// The longest path the system opens, in bytes (PATH_MAX counts the closing NUL).
constexpr qsizetype kLongestPath = PATH_MAX - 1;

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

// Whether the file at `path` lies on a file system the kernel makes up as
// it is read (/proc, /sys and their kind): /proc/self/mem says it is a
// regular file, and some of them wait for data that never comes.
bool OnKernelFileSystem(const std::string& path) {
  struct statfs info {};
  if (::statfs(path.c_str(), &info) != 0) return true;  // gone, or not ours to read
  switch (static_cast<unsigned long>(info.f_type)) {
    case PROC_SUPER_MAGIC:
    case SYSFS_MAGIC:
    case DEBUGFS_MAGIC:
    case TRACEFS_MAGIC:
    case SECURITYFS_MAGIC:
    case CGROUP_SUPER_MAGIC:
    case CGROUP2_SUPER_MAGIC:
    case BPF_FS_MAGIC:
    case EFIVARFS_MAGIC:
    case PSTOREFS_MAGIC:
      return true;
    default:
      return false;
  }
}

// What keeps an entry named `raw` (in a folder whose path is `native`,
// ending in "/") out of every list, if anything does. `name` is `raw` as text.
std::optional<UnlistedEntry::Reason> NameFault(const QByteArray& native, const QByteArray& raw, const QString& name) {
  if (QFile::encodeName(name) != raw) return UnlistedEntry::NameNotText;
  if (raw.contains('\t') || raw.contains('\r') || raw.contains('\n')) return UnlistedEntry::NameBreaksLine;
  if (native.size() + raw.size() > kLongestPath) return UnlistedEntry::PathTooLong;
  return std::nullopt;
}

Listing List(const QString& folder, const FolderWalk& walk) {
  Listing listing;
  const QByteArray native = QFile::encodeName(JoinPath(folder, QString()));
  std::error_code ec;
  fs::directory_iterator it(fs::path(native.toStdString()), ec);
  if (ec) CannotList(folder, ec);
  for (const fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) CannotList(folder, ec);
    const QByteArray raw = QByteArray::fromStdString(it->path().filename().native());
    if (raw.isEmpty() || raw.startsWith('.')) continue;
    const QString name = QFile::decodeName(raw);
    std::error_code typeEc;
    const bool link = it->is_symlink(typeEc);
    const bool isFolder = !link && it->is_directory(typeEc);
    auto leaveOut = [&](UnlistedEntry::Reason why) {
      if (walk.Unlisted) walk.Unlisted({folder, raw, isFolder, why});
    };
    if (const auto fault = NameFault(native, raw, name)) {
      leaveOut(*fault);
    } else if (isFolder) {
      listing.folders.push_back(JoinPath(folder, name));
    } else if (!link) {
      if (it->is_regular_file(typeEc)) listing.files.push_back(name);
      else leaveOut(UnlistedEntry::NotRegularFile);
    } else if (!it->is_directory(typeEc)) {
      // A link to a file is the file, when it is one a disk holds.
      if (it->is_regular_file(typeEc) && !OnKernelFileSystem(it->path().native())) listing.files.push_back(name);
      else leaveOut(UnlistedEntry::NotRegularFile);
    }
  }
  if (ec) CannotList(folder, ec);
  std::sort(listing.folders.begin(), listing.folders.end(), NameOrder);
  std::sort(listing.files.begin(), listing.files.end(), NameOrder);
  return listing;
}

bool Printable(const QString& character) {
  const QList<uint> code = character.toUcs4();
  return code.size() == 1 && QChar::isPrint(code[0]) && code[0] != '\\';
}

// The length of the UTF-8 sequence that `lead` begins, 0 for no lead byte.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

}  // namespace

QString JoinPath(const QString& folder, const QString& name) {
  return folder.endsWith(QChar('/')) ? folder + name : folder + QChar('/') + name;
}

QString EscapedName(const QByteArray& bytes) {
  QString text;
  for (qsizetype i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int length = SequenceLength(lead);
    if (length > 0 && i + length <= bytes.size()) {
      const QByteArray sequence = bytes.mid(i, length);
      const QString character = QString::fromUtf8(sequence);
      // Overlong forms, surrogates and cut sequences do not come back as they were.
      if (character.toUtf8() == sequence && Printable(character)) {
        text += character;
        i += length;
        continue;
      }
    }
    text += QStringLiteral("\\x") + QStringLiteral("%1").arg(lead, 2, 16, QChar('0')).toUpper();
    ++i;
  }
  return text;
}

bool UnlistedEntry::SongOrFolder() const {
  return isFolder || songs::SongKindOf(QString::fromUtf8(name).right(3)) != songs::SongKind::Other;
}

platform::VbError UnlistedEntry::Error() const {
  const QString path = EscapedName(QFile::encodeName(JoinPath(folder, QString())) + name);
  switch (why) {
    case NameNotText:
      return {platform::vbErrBadFileName, QStringLiteral("Bad file name or number: ") + path +
                                              QStringLiteral(" (the name is not UTF-8)")};
    case NameBreaksLine:
      return {platform::vbErrBadFileName, QStringLiteral("Bad file name or number: ") + path +
                                              QStringLiteral(" (the name holds a TAB, CR or LF)")};
    case PathTooLong:
      return {platform::vbErrBadFileName, QStringLiteral("Bad file name or number: ") + path +
                                              QStringLiteral(" (the path is longer than %1 bytes)").arg(kLongestPath)};
    case NotRegularFile:
      break;
  }
  return {platform::vbErrPathFileAccess,
          QStringLiteral("Path/File access error: ") + path + QStringLiteral(" (not a regular file)")};
}

bool FolderWalk::Walk(const QString& folder) const {
  try {
    if (Entered) Entered(folder);
    const Listing listing = List(folder, *this);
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
