// The rows a search puts into a search list: a copy of a song row's six
// song cells, numbered after the rows already there, coloured by the
// song's state, and completed from the song file when the copy has no
// artist. The tag readers are made once per search, when first needed.
#pragma once
#include <QString>
#include <QStringView>
#include <optional>

#include "platform/listview/ListView.h"
#include "songs/clsMP3.h"
#include "songs/cls_R_OGGInfo.h"

namespace player::search {

struct SongReaders {
  std::optional<songs::clsMP3> mp3;
  std::optional<songs::cls_R_OGGInfo> ogg;
};

// Appends a copy of `source`'s sub-items 1 to 6 (texts only) to `results`,
// numbered one past its rows.
controls::ListItem AppendResult(controls::ListView& results, const controls::ListItem& source);

// A song row's Filename, as SubItems(6) reads it but without a copy: for
// the look-ups a search makes for each hit, while the row stays as it is.
QStringView FilenameOf(const controls::ListItem& source);

// The row's own text and its six sub-items in `colour`.
void ColourResult(controls::ListItem& row, long colour);

// What a search shows for a song whose per-song data holds an empty BPM.
enum class EmptyStoredBpm { ShowsZero, StaysEmpty };

// When the row names an MP3 or Ogg file (any letter case) and its Artist is
// empty: BPM, Title, Artist, Time and Genre come from the song file and its
// per-song data ("0.0" when none is stored), a Title still empty becomes
// the file's name without folder and extension, and a length the file
// does not give keeps the row's Time. An Ogg file's Time is "N/A".
void CompleteFromTags(controls::ListItem& row, SongReaders& readers, EmptyStoredBpm emptyBpm);

}  // namespace player::search
