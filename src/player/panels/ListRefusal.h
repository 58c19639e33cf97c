// The refusal of a list command on a list it does not work on: the
// command's own first line for that list's control name, then "Change
// playlists and try again.", as a blinking critical ticker message.
#pragma once
#include <QString>
#include <utility>
#include <vector>

namespace controls {
class ListView;
}

namespace player::panels {

using RefusedLists = std::vector<std::pair<const char*, const char*>>;  // control name, first line

// True (and the message queued) when `shown` is one of `refused`, compared
// in the table's order; a missing list is refused with no message.
bool RefuseList(controls::ListView* shown, const RefusedLists& refused);

}  // namespace player::panels
