#include "frame/RealPlace.h"

#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

namespace frame {
namespace {

namespace fs = std::filesystem;

fs::path Native(const QString& path) { return fs::path(QFile::encodeName(path).toStdString()); }

bool Exists(const fs::path& path) {
  std::error_code ec;
  // A link counts as there even when it leads nowhere.
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found && !ec;
}

}  // namespace

std::optional<QString> RealPlace(const QString& path) {
  if (path.isEmpty()) return std::nullopt;
  std::error_code ec;
  // Not made normal first: "link/.." is the link target's parent, which only
  // the file system knows.
  fs::path existing = fs::absolute(Native(path), ec), rest;
  if (ec) return std::nullopt;
  if (existing.filename().empty() && existing.has_relative_path()) existing = existing.parent_path();  // "a/b/"
  while (!Exists(existing)) {
    if (!existing.has_relative_path()) break;  // only the root is left
    rest = rest.empty() ? existing.filename() : existing.filename() / rest;
    existing = existing.parent_path();
  }
  const fs::path real = fs::canonical(existing, ec);
  if (ec) return std::nullopt;
  const fs::path place = rest.empty() ? real : (real / rest).lexically_normal();
  return QFile::decodeName(QByteArray::fromStdString(place.string()));
}

bool LiesInside(const QString& path, const QString& folder) {
  const std::optional<QString> root = RealPlace(folder);
  QString base = QDir::cleanPath(folder);
  if (base.endsWith(u'/')) base.chop(1);  // the root folder "/"
  if (!root || !path.startsWith(base + u'/') || path.size() == base.size() + 1) return false;
  const QString inside = root->endsWith(u'/') ? *root : *root + u'/';
  auto leadsInside = [&](const QString& at, bool orFolder) {
    const std::optional<QString> place = RealPlace(at);
    return place && ((place->startsWith(inside) && place->size() > inside.size()) || (orFolder && *place == *root));
  };
  // Every level on the way, not only the end: a link that leads out and
  // back in passes through folders that are not the folder's.
  for (qsizetype at = path.indexOf(u'/', base.size() + 1); at > 0; at = path.indexOf(u'/', at + 1)) {
    const QString level = path.left(at);
    if (!Exists(Native(level))) break;  // the levels below are not made yet
    if (!leadsInside(level, true)) return false;
  }
  return leadsInside(path, false);
}

}  // namespace frame
