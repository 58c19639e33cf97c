// trawlex-svc: the hidden watch-folder scanner the player starts. It takes
// no arguments and shows nothing; see frmMain.h.
#include <QCoreApplication>

#include "frame/EventLogView.h"
#include "scanner/frmMain.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  frame::DropEvents();
  scanner::frmMain frm;
  if (!frm.Form_Load()) return 0;
  return QCoreApplication::exec();
}
