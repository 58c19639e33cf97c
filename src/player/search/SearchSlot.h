// What the text and BPM searches show in their slot: the label's caption
// (the slot number, ". " and the box's text), the one result list shown,
// and the ending without hits.
#pragma once

namespace player {
class frmPlayer;
}

namespace player::search {

// The label shows the slot number, ". " and the box's text.
void SetSearchCaption(frmPlayer& frm, int Index);
// The caption, blue, and the label up.
void ShowSearchCaption(frmPlayer& frm, int Index);
// Result list `Index` emptied and shown alone.
void ClearAndShowResultList(frmPlayer& frm, int Index);
// Result list `Index` holds only the row "No Songs Found!" / "Use Title,
// Artist or Genre"; the caption is set and the box is back with the focus
// and its text selected, so that typing replaces it.
void ShowNoHits(frmPlayer& frm, int Index);

}  // namespace player::search
