// Loading a kept list anew from its file while the DJ works with it, and
// keeping the DJ's place in it: the position is kept, not the song, so after
// the load another song may stand there.
#pragma once
#include <QString>

namespace controls {
class ListView;
}
namespace player {
class frmPlayer;
enum class KeptList;
}

namespace player::library {

// Loads playlists/<file> into `list`, one of the lists kept in `kept`'s
// file: a load that failed keeps the list from being saved over its file,
// one that succeeded lets it be saved again. A missing file changes nothing.
void LoadKeptList(frmPlayer& frm, const QString& file, controls::ListView& list, KeptList kept);

// Whether the stand-by window stands in front of the main window: then no
// place is noted or given back.
bool StandbyShowing();

// The number shown in the Num column of the selected row; 0 when no row is
// selected or its number is none.
int SelectedRowNumber(controls::ListView& list);

// Selects row `number` and scrolls it into view; false (nothing changes)
// when the list has no such row.
bool SelectRowNumber(controls::ListView& list, int number);

}  // namespace player::library
