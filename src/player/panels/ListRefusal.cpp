/*
 * Looks up the shown list's control name in a command's refusal table. The first match queues that
 * command's refusal message and returns true. A null list counts as refused but gives no message.
 */
#include "player/panels/ListRefusal.h"

#include "frame/Messages.h"
#include "platform/listview/ListView.h"

namespace player::panels {

bool RefuseList(controls::ListView* shown, const RefusedLists& refused) {
  if (!shown) return true;
  for (const auto& [name, line] : refused) {
    if (shown->Name() != QLatin1String(name)) continue;
    frame::AddNewMessage(QLatin1String(line) + QStringLiteral("\r\nChange playlists and try again."),
                         QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
    return true;
  }
  return false;
}

}  // namespace player::panels
