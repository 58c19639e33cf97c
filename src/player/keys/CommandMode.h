// The typed command mode: "/" opens a small console in the ticker; letters
// and digits build a command that Enter runs. The one-second tick ends the
// mode when no key came for a while (countdowns::CommandModeCountdown).
#pragma once
#include <QString>
#include <cstdint>

namespace player {
class frmPlayer;
}

namespace modWinHook {

// The character a key adds: "A"-"Z" for the letters, "1"-"9" for the main
// keyboard's digits, "Z" for its 0; "" for every other key.
QString KeyToCommandChar(std::uint32_t vk);

// Switches the mode on with ten seconds to type.
void EnterCommandMode(player::frmPlayer& frm);
// A key pressed in the mode: its character is added and echoed, and the
// mode has five more seconds.
void ShowCommandText(player::frmPlayer& frm, std::uint32_t vk);
// Enter released in the mode: runs the typed command and ends the mode.
void RunCommand(player::frmPlayer& frm);

// The event-log panel, as the "EVENTLOG" command shows it.
void ShowEventLog(player::frmPlayer& frm);

}  // namespace modWinHook

namespace player::countdowns {

// Run by the one-second tick: the command mode ends when no key came for a
// while.
void CommandModeCountdown(frmPlayer& frm);

}  // namespace player::countdowns
