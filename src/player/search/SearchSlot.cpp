/*
 * Helpers the searches call to show a slot's state. The caption puts the one-based slot number
 * before the box's text, so slot 0 with "rock" reads "1. rock". Showing results empties one list
 * and hides the other four. With no hits, a single placeholder row is added before the box returns
 * with the focus.
 */
#include "player/search/SearchSlot.h"

#include "player/search/SearchBoxes.h"
#include "player/window/frmPlayer.h"

namespace player::search {

void SetSearchCaption(frmPlayer& frm, int Index) {
  frm.lblSearches(Index).setCaption(QString::number(Index + 1) + QStringLiteral(". ") + frm.txtSearchBox(Index).Text());
}

void ShowSearchCaption(frmPlayer& frm, int Index) {
  SetSearchCaption(frm, Index);
  frm.lblSearches(Index).setForeColor(controls::vbBlue);
  frm.lblSearches(Index).show();
}

void ClearAndShowResultList(frmPlayer& frm, int Index) {
  frm.lvwSearch(Index).ListItems.Clear();
  // Every slot's list is set, so exactly one list is visible afterwards.
  for (int i = 0; i <= 4; ++i) frm.lvwSearch(i).setVisible(i == Index);
}

void ShowNoHits(frmPlayer& frm, int Index) {
  controls::ListView& results = frm.lvwSearch(Index);
  results.ListItems.Clear();
  controls::ListItem row = results.ListItems.Add(QStringLiteral("1"));
  row.setSubItems(1, QString());
  row.setSubItems(2, QStringLiteral("No Songs Found!"));
  row.setSubItems(3, QStringLiteral("Use Title, Artist or Genre"));
  // Columns 4 to 6 are blanked so the row has no stale text.
  for (int j = 4; j <= 6; ++j) row.setSubItems(j, QString());
  SetSearchCaption(frm, Index);
  frm.txtSearchBox(Index).show();
  FocusSearchBox(frm, Index);
}

}  // namespace player::search
