#include "frame/shutdown/modReboot.h"

#include <QProcess>
#include <QStringList>

#include "platform/ProgramState.h"

namespace modReboot {
namespace {

std::function<void()> powerOff;

const bool registered = platform::OnResetProgramState([] { powerOff = nullptr; });

void SystemPowerOff() {
  QProcess::startDetached(QStringLiteral("/usr/bin/systemctl"), {QStringLiteral("poweroff")});
}

}  // namespace

void EnableShutdownPrivilege() {}

void ShutDownWindows() {
  EnableShutdownPrivilege();
  if (powerOff)
    powerOff();
  else
    SystemPowerOff();
}

void setPowerOff(std::function<void()> newPowerOff) { powerOff = std::move(newPowerOff); }

}  // namespace modReboot
