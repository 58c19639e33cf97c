#include "player/panels/Commands.h"

#include "player/panels/DeckLoadButtons.h"

namespace player::panels {

void TagEditorButton(frmPlayer&, int, const PressContext&) {}
void SongInfoEntry(frmPlayer&, int, const PressContext&) {}
void CommentsButton(frmPlayer&, int, const PressContext&) {}
void CueButton(frmPlayer&, int, const PressContext&) {}
void LoopButton(frmPlayer&, int, const PressContext&) {}
void PlayHistoryButton(frmPlayer&, int) {}
void NewSongsReviewButton(frmPlayer&, int) {}
void DeckLoadButton(frmPlayer& frm, int Index, const PressContext&) { DeckLoadButtons(frm, Index); }
void ListArrowButton(frmPlayer& frm, int Index) { DeckLoadButtons(frm, Index); }
void IPodRefreshButton(frmPlayer& frm) { DeckLoadButtons(frm, 162); }
void HelpButton(frmPlayer&) {}

}  // namespace player::panels
