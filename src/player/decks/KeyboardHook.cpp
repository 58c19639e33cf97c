/*
 * Keeps only a flag of whether the hook is in place: install sets it, remove and the program-state
 * reset clear it, and the query reads it.
 */
#include "player/decks/KeyboardHook.h"

#include "platform/ProgramState.h"

namespace modWinHook {
namespace {
bool installed = false;
const bool registered = platform::OnResetProgramState([] { installed = false; });
}  // namespace

void InstallKeyboardHook() { installed = true; }
void RemoveKeyboardHook() { installed = false; }
bool KeyboardHookInstalled() { return installed; }

}  // namespace modWinHook
