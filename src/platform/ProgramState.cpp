/*
 * Collects reset functions and runs them all, in the order they were registered.
 */
#include "platform/ProgramState.h"

#include <vector>

namespace platform {
namespace {
std::vector<std::function<void()>>& resets() {
  // The list is built on first use, so statics of other files that register during start-up find
  // it ready.
  static std::vector<std::function<void()>> all;
  return all;
}
}  // namespace

bool OnResetProgramState(std::function<void()> reset) {
  resets().push_back(std::move(reset));
  return true;
}

void ResetProgramState() {
  for (auto& reset : resets()) reset();
}

}  // namespace platform
