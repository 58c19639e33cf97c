// Where a path really leads once its symbolic links are followed. A folder
// or file named by a list, a database or a tag pattern may pass through a
// link that leads anywhere; what the programs write or delete must lie
// where the DJ means it to.
#pragma once
#include <QString>
#include <optional>

namespace frame {

// The absolute path `path` leads to: its longest beginning that exists
// with every link in it resolved, then the levels that do not exist yet.
// Nothing when that beginning is a link that leads nowhere or in a circle:
// where it leads cannot be known until something is made there.
std::optional<QString> RealPlace(const QString& path);

// Whether `path`, which is `folder` followed by levels, really lies inside
// `folder` (the folder itself is not inside): the folder is taken where its
// links lead, and no level of `path` below it leads anywhere else, not even
// on the way (a link out of the folder and back in). False for a path not
// written under `folder`.
bool LiesInside(const QString& path, const QString& folder);

}  // namespace frame
