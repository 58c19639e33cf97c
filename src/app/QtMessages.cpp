#include "app/QtMessages.h"

#include <QCoreApplication>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include "frame/ErrorReporter.h"

namespace app {
namespace {

QtMessageHandler qtHandler = nullptr;

bool IsSessionWarning(const QString& text) { return text.startsWith(QLatin1String("QStandardPaths: ")); }

bool OnGuiThread() {
  const QCoreApplication* application = QCoreApplication::instance();
  return !application || QThread::currentThread() == application->thread();
}

void Route(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtWarningMsg || !IsSessionWarning(text)) {
    if (qtHandler) qtHandler(type, context, text);
    return;
  }
  // The event log belongs to the GUI thread; a worker's warning of this kind
  // is dropped.
  if (OnGuiThread()) modErrorHandling::LogEvent(text);
}

}  // namespace

void RouteQtSessionWarnings() { qtHandler = qInstallMessageHandler(Route); }

}  // namespace app
