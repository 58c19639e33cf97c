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
  // Only a regular file is deleted: a folder or a link that a row names
  // would take whatever it holds or leads to with it.
  if (KindOf(path) == std::filesystem::file_type::regular)
    t.step([&] {
      std::error_code ec;
      std::filesystem::remove(QFile::encodeName(path).toStdString(), ec);
    });
  if (t.left() || KindOf(path) != std::filesystem::file_type::not_found) return;
  // Every row naming the song leaves its list: a row left would name a file
  // that is gone.
  library::RemoveSongRows(frm, path, t);
  // The song's play data goes only once the song has: deleted first, it
  // would be lost for a file that stays.
  if (t.left() || !songs::IsSongID(id)) return;
  const QString folder = songs::SongINIFolder(id);
  if (KindOf(folder) != std::filesystem::file_type::directory) return;
  t.step([&] {
    std::error_code ec;
    std::filesystem::remove_all(QFile::encodeName(folder).toStdString(), ec);
    if (ec) throw platform::VbError(75, QStringLiteral("Path/File access error: ") + folder);
  });
}

}  // namespace player::organiser
