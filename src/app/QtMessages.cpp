#include "app/QtMessages.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include "frame/ErrorReporter.h"
#include "platform/LostDisplay.h"

namespace app {
namespace {

QtMessageHandler qtHandler = nullptr;

bool IsSessionWarning(const QString& text) { return text.startsWith(QLatin1String("QStandardPaths: ")); }

// Qt's X11 platform says this, on the GUI thread, when it finds the
// connection gone; it then ends the program.
bool IsLostDisplay(const QString& text) { return text.startsWith(QLatin1String("The X11 connection broke")); }

bool OnGuiThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return !application || QThread::currentThread() == application->thread();
}

void Route(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && IsSessionWarning(text)) {
    // The event log belongs to the GUI thread; a worker's warning of this
    // kind is dropped.
    if (OnGuiThread()) modErrorHandling::LogEvent(text);
    return;
  }
  if (qtHandler) qtHandler(type, context, text);
  if (type == QtWarningMsg && IsLostDisplay(text) && OnGuiThread()) platform::EndForLostDisplay();
}

}  // namespace

void RouteQtSessionWarnings() { qtHandler = qInstallMessageHandler(Route); }

}  // namespace app
