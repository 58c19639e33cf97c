/*
 * Keeps the shared state of the tick steps: an optional recorder called with each step's name, and
 * the set of procedure/step pairs already reported, so each failing step is reported once until
 * forgetReported clears the set.
 */
#include "player/window/TickGuard.h"

#include <QSet>

#include "frame/ErrorReporter.h"
#include "platform/Timer.h"

namespace player::ticks {
namespace {
StepRecorder& recorder() {
  static StepRecorder r;
  return r;
}
QSet<QString>& reported() {
  static QSet<QString> set;
  return set;
}
}  // namespace

void setStepRecorder(StepRecorder r) { recorder() = std::move(r); }

void record(const char* step) {
  if (recorder()) recorder()(step);
}

void reportOnce(const char* procedure, const char* step, const platform::VbError& error) {
  const QString key = QString::fromLatin1(procedure) + QLatin1Char('/') + QString::fromLatin1(step);
  if (reported().contains(key)) return;
  reported().insert(key);
  // Holds the timer ticks while the error report's question is open.
  const platform::TickHold hold;
  modFunctions::ReportError(QStringLiteral("frmPlayer"), QString::fromLatin1(procedure) + QStringLiteral(": ") +
                                                             QString::fromLatin1(step), error);
}

void forgetReported() { reported().clear(); }

}  // namespace player::ticks
