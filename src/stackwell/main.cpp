// stackwell: the stand-in for the outside library manager the player starts
// and steers through the shared status file. It takes no arguments and shows
// nothing; see LibraryManager.h.
#include <QCoreApplication>

#include "frame/EventLogView.h"
#include "stackwell/LibraryManager.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  frame::DropEvents();
  stackwell::LibraryManager manager;
  if (!manager.Form_Load()) return 0;
  return QCoreApplication::exec();
}
