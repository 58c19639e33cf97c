#include "frame/shutdown/modReboot.h"

#include <QProcess>
#include <QStringList>

#include "platform/ProgramState.h"

namespace modReboot {
namespace {

std::function<bool()> powerOff;

const bool registered = platform::OnResetProgramState([] { powerOff = nullptr; });

// systemctl answers at once: 0 when the power-off is under way, non-zero when
// it was refused. The wait is bounded, so a system manager that never
// answers counts as a refusal rather than a hang.
bool SystemPowerOff() {
  QProcess systemctl;
  systemctl.start(QStringLiteral("/usr/bin/systemctl"), {QStringLiteral("--no-ask-password"), QStringLiteral("poweroff")});
  if (!systemctl.waitForFinished(10000)) {
    systemctl.kill();
    systemctl.waitForFinished(1000);
    return false;
  }
  return systemctl.exitStatus() == QProcess::NormalExit && systemctl.exitCode() == 0;
}

}  // namespace

void EnableShutdownPrivilege() {}

bool ShutDownWindows() {
  EnableShutdownPrivilege();
  return powerOff ? powerOff() : SystemPowerOff();
}

void setPowerOff(std::function<bool()> newPowerOff) { powerOff = std::move(newPowerOff); }

}  // namespace modReboot
