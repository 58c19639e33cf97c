// The keyboard hook of the decks, as the load and power-down use it. Its own
// issue brings the application-wide key filter with the deck hot keys; until
// then installing it only records that it is in place.
#pragma once

namespace modWinHook {

void InstallKeyboardHook();
void RemoveKeyboardHook();
bool KeyboardHookInstalled();

}  // namespace modWinHook
