// Program-wide state stays program-wide, as the procedures expect. Each
// module that keeps such state registers a reset here, so that a test can
// start from the state of a fresh run.
#pragma once
#include <functional>

namespace platform {

// Registers `reset`; returns true so it can initialise a static:
//   static const bool registered = platform::OnResetProgramState([]{ ... });
bool OnResetProgramState(std::function<void()> reset);

// Runs every registered reset.
void ResetProgramState();

}  // namespace platform
