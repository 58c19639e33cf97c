// What the held buttons do beside their looks: the cue and loop time
// strips (61, 80), the pitch nudges (94, 96, 97, 99), the list switch and
// press-and-hold buttons (144 to 147) and the dragged panels (149, 158, and
// the help viewer's search button 159). Each comes with its own work; until
// then the pointer frame calls these and they do nothing.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::panels {

void TimeStripMouse(frmPlayer& frm, int Index, int Button, float X);
void PitchNudgeMouseDown(frmPlayer& frm, int Index, int Button);
void PitchNudgeMouseUp(frmPlayer& frm, int Index, int Button);
// Ends deck `deck`'s (0 deck 1, 1 deck 2) bend without putting a rate back:
// a new song or a stop leaves nothing for the arrow's release to restore.
void EndPitchNudge(frmPlayer& frm, int deck);
void ListButtonMouseDown(frmPlayer& frm, int Index, int Button);
void ListButtonMouseUp(frmPlayer& frm, int Index, int Button);
void DragPanelMouseDown(frmPlayer& frm, int Index, int Button, float X, float Y);
void DragPanelMouseMove(frmPlayer& frm, int Index, int Button, float X, float Y);
void DragPanelMouseUp(frmPlayer& frm, int Index);
void HelpSearchMouseMove(frmPlayer& frm, float X, float Y);

}  // namespace player::panels
