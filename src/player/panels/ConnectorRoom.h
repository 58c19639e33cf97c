// The second-level connector picPLMenu(21) stands over the left edge of the
// panel it joins (Left 4260, 300 twips wide, the panels open at 4335 to
// 4365): a panel's own controls start right of it, so that none lies under
// the bracket, where a click would land on the bracket instead.
#pragma once

namespace player::panels {

inline constexpr double kConnectorRight = 4260 + 300;

// The left, inside a panel opened at `panelLeft`, of its first column.
constexpr double FirstColumn(double panelLeft) { return kConnectorRight - panelLeft + 30; }

// Where the save box (SaveBox.cpp) and the More menu's other panels
// (Dispatcher.cpp) open, and the save box's width.
inline constexpr double kSaveBoxLeft = 4350, kSaveBoxWidth = 4140, kMorePanelLeft = 4365;

}  // namespace player::panels
