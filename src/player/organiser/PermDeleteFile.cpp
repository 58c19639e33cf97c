#include "player/organiser/PermDeleteFile.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

#include "frame/Trap.h"
#include "player/library/SongDeletion.h"
#include "songs/SongIDLookup.h"

namespace player::organiser {
namespace {

std::filesystem::file_type KindOf(const QString& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(QFile::encodeName(path).toStdString(), ec).type();
}

}  // namespace

void PermDeleteFile(frmPlayer& frm, const QString& path) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("PermDeleteFile")};
  QString id;
  t.step([&] { id = songs::StripSongIDTag(songs::ReadSongComment(path)); });
  const std::filesystem::file_type kind = KindOf(path);
  if (kind == std::filesystem::file_type::regular)
    t.step([&] { library::DeleteFile(frm, path); });
  else if (kind == std::filesystem::file_type::not_found)
    library::RemoveSongRows(frm, path, t);  // nothing was deleted, so nothing is announced
  else
    t.step([] { library::AnnounceDeleteFailed(); });  // a link or a folder is never deleted here
  if (t.left() || KindOf(path) != std::filesystem::file_type::not_found || !songs::IsSongID(id)) return;
  const QString folder = songs::SongINIFolder(id);
  if (KindOf(folder) != std::filesystem::file_type::directory) return;
  t.step([&] {
    std::error_code ec;
    std::filesystem::remove_all(QFile::encodeName(folder).toStdString(), ec);
    if (ec) throw platform::VbError(75, QStringLiteral("Path/File access error: ") + folder);
  });
}

}  // namespace player::organiser
