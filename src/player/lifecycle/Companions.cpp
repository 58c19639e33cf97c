/*
 * Starts the two companion programs through a replaceable starter, and holds the player's program
 * lock on the profile while the player runs. StartCompanions names the profile and takes the lock
 * before either program is launched. It then writes each program's "RUN" status and starts it. A
 * program that fails to start throws a file-not-found error inside its trap step. A program-state
 * reset drops any test starter and releases the lock.
 */
#include "player/lifecycle/Companions.h"

#include "frame/CompanionProfile.h"
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/ProgramLock.h"
#include "frame/SettingsFiles.h"
#include "frame/modVariables.h"
#include "platform/Folders.h"
#include "platform/Process.h"
#include "platform/ProgramState.h"
#include "player/lifecycle/Load.h"

namespace player::companions {
namespace {

Starter starter;
// Held while the player runs: the companions end when it is no longer held.
frame::ProgramLock playerLock;
const bool registered = platform::OnResetProgramState([] {
  starter = nullptr;
  playerLock.Release();
});

void Start(const QString& name) {
  const QString program = platform::ProgramFolder() + name;
  // A starter set by a test replaces the hidden start entirely. The path it is given is the
  // program folder followed by the bare name.
  const bool started = starter ? starter(program) : platform::StartHidden(program, {});
  if (!started) throw platform::VbError(platform::vbErrFileNotFound, QStringLiteral("File not found: ") + program);
}

}  // namespace

void setStarter(Starter newStarter) { starter = std::move(newStarter); }

void StartCompanions(frmPlayer&, frame::Trap& t) {
  const QString refresh = frame::RefreshStatusFile();
  // The companions serve the profile the player runs, and only while it runs.
  t.step([] { frame::SetCompanionProfile(modVariables::sBasePath); });
  t.step([] { playerLock.Take(frame::ProgramLockFile(modVariables::sBasePath, QStringLiteral("velmora-qx"))); });
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Starting component: Watch Folders")); });
  t.step([] { load::Status(QStringLiteral("Starting Component: Watch Folders...")); });
  // Written before the start, so the entry already holds "RUN" when the program is launched.
  t.step([&] { modINIMod::WriteINI(QStringLiteral("WATCHFLDR"), QStringLiteral("STATUS"), QStringLiteral("RUN"), refresh); });
  t.step([] { Start(QStringLiteral("trawlex-svc")); });
  t.step([] { modErrorHandling::LogEvent(QStringLiteral("Starting Component: Library Manager")); });
  t.step([] { load::Status(QStringLiteral("Starting Component: Library Manager...")); });
  t.step([&] { modINIMod::WriteINI(QStringLiteral("REFRESH"), QStringLiteral("STATUS"), QStringLiteral("RUN"), refresh); });
  t.step([] { Start(QStringLiteral("stackwell")); });
}

}  // namespace player::companions
