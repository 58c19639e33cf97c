// Qt's own warnings about the desktop session (QStandardPaths on a missing
// or foreign XDG_RUNTIME_DIR and the like) say nothing a DJ can act on: they
// go to the event log instead of the terminal. Qt's report that the X
// connection broke is printed, then the program's end for a lost display
// runs (platform/LostDisplay.h): Qt ends the program right after the report.
// Every other message is printed as Qt would.
#pragma once

namespace app {

// Installs the handler; call first in main, before the application object.
void RouteQtSessionWarnings();

}  // namespace app
