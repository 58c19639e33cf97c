// What each key of the key map does on the main window.
#pragma once
#include "player/keys/KeyMap.h"

namespace player {
class frmPlayer;
}

namespace modWinHook {

void RunKeyAction(player::frmPlayer& frm, const KeyDecision& decision, const KeyEvent& key);

// Puts the ticker's message picture at the holder's height minus 1/`part`
// of it, where a message of the keys is read.
void PlaceMessage(player::frmPlayer& frm, int part);

}  // namespace modWinHook
