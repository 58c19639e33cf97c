/*
 * Starts the two companion programs during the load. For each one it logs an event, shows a
 * status, writes STATUS=RUN into its section of the refresh status file, and then launches it from
 * the program folder. A replaceable starter decides how the launch happens, and a failed launch
 * throws a file-not-found error inside the trap's step.
 */
#include "player/window/Companions.h"

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "platform/Folders.h"
#include "platform/Process.h"
#include "platform/ProgramState.h"
#include "player/window/Load.h"

namespace player::companions {
namespace {

// The launcher set by setStarter; when it is empty, platform::StartHidden is used. The
// program-state reset hook clears it, so each reset brings back the hidden start.
Starter starter;
const bool registered = platform::OnResetProgramState([] { starter = nullptr; });

void Start(const QString& name) {
  const QString program = platform::ProgramFolder() + name;
  const bool started = starter ? starter(program) : platform::StartHidden(program, {});
  if (!started) throw platform::VbError(platform::vbErrFileNotFound, QStringLiteral("File not found: ") + program);
}

}  // namespace

void setStarter(Starter newStarter) { starter = std::move(newStarter); }

void StartCompanions(frmPlayer&, frame::Trap& t) {
  const QString refresh = frame::RefreshStatusFile();
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Starting component: Watch Folders")); });
  t.step([] { load::Status(QStringLiteral("Starting Component: Watch Folders...")); });
  t.step([&] { modINIMod::WriteINI(QStringLiteral("WATCHFLDR"), QStringLiteral("STATUS"), QStringLiteral("RUN"), refresh); });
  t.step([] { Start(QStringLiteral("trawlex-svc")); });
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Starting Component: Library Manager")); });
  t.step([] { load::Status(QStringLiteral("Starting Component: Library Manager...")); });
  t.step([&] { modINIMod::WriteINI(QStringLiteral("REFRESH"), QStringLiteral("STATUS"), QStringLiteral("RUN"), refresh); });
  t.step([] { Start(QStringLiteral("stackwell")); });
}

}  // namespace player::companions
