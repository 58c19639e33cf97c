// The files of the two lists the play statistics keep: Most Played (eight
// fields a row: BPM, Title, Artist, Time, Genre, Plays, Last Play, Filename)
// and New Songs (seven: no Plays). The same two forms as the playlists: the
// old quoted one, read only, and format 2.0, TAB-separated with CR LF.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

#include "lists/Playlists.h"

namespace player::stats {

// What a reader found: `fields` values a row, and whether an old-form file
// ended in the middle of a record (`rows` then holds those before it).
struct StatRows {
  std::vector<QStringList> rows;
  bool recordCutShort = false;
  bool cellsCut = false;  // a value was cut to lists::kMaxCellText
};

// Reads `fields` values a row from `text` in the form `version` names
// ("NULL" the old form; anything else format 2.0). "CHR(34)" becomes '"'
// in Title and Artist, and in the old form also in the path (the last value).
StatRows ReadStatFile(const QString& text, int fields, const QString& version);
// The rows alone.
std::vector<QStringList> ReadStatRows(const QString& text, int fields, const QString& version);

// Loads playlists/<name> into `list` (numbered rows, the fields as
// sub-items) and adds each path to `members` when given. A missing file
// leaves the list as it is; an unreadable one is reported and leaves it as
// it is; an old-form file that ends inside a record is reported and fails
// the load.
lists::LoadResult LoadStatList(const QString& name, controls::ListView& list, int fields, lists::PathSet* members,
                               const QString& procedure);

// Rewrites playlists/<name> from the list's sub-items 1..fields in format 2.0
// (playlists/ made when missing, with the profile folder above it). A failed
// save keeps the old file and is reported; false then.
bool SaveStatList(const QString& name, controls::ListView& list, int fields, const QString& procedure);

}  // namespace player::stats
