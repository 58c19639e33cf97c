#include "player/search/ScanList.h"

#include <QStringMatcher>
#include <array>

#include "player/views/Membership.h"
#include "player/window/frmPlayer.h"

namespace player::search {
namespace {

// Whether a row's text holds the term. A term without a space cannot
// reach across the space between two cells, so each cell is searched on
// its own and the row text is built only for a term with a space in it.
class RowText {
 public:
  explicit RowText(const QString& term) : matcher_(term, Qt::CaseInsensitive), spaced_(term.contains(u' ')) {}

  bool Holds(const controls::ListItem& row) {
    std::array<QStringView, 6> cells;
    row.SubItemTexts(1, cells);
    if (!spaced_) {
      for (QStringView cell : cells)
        if (matcher_.indexIn(cell) >= 0) return true;
      return false;
    }
    text_.resize(0);
    text_ += cells[0];
    for (std::size_t j = 1; j < cells.size(); ++j) {
      text_ += u' ';
      text_ += cells[j];
    }
    return matcher_.indexIn(text_) >= 0;
  }

 private:
  QStringMatcher matcher_;
  bool spaced_;
  QString text_;
};

}  // namespace

void ScanListForTerm(frmPlayer& frm, int Index, const QString& sTerm, controls::ListView& lvwSource,
                     SongReaders& readers) {
  controls::ListView& results = frm.lvwSearch(Index);
  const bool watch = &lvwSource == &frm.lvwWatchFLDR(), library = &lvwSource == &frm.lvwFull();
  RowText text(sTerm);
  const int count = lvwSource.ListItems.Count();
  for (int i = 1; i <= count; ++i) {
    const controls::ListItem source = lvwSource.ListItems(i);
    if (!text.Holds(source)) continue;
    controls::ListItem row = AppendResult(results, source);
    const QString file = source.SubItems(6);
    if (views::CheckForSongPlayed(frm, file)) ColourResult(row, controls::vbRed);
    else if (watch) ColourResult(row, controls::vbBlue);
    else if (library && views::CheckIfNewSong(frm, file)) ColourResult(row, controls::vbGreen);
    else if (!library) ColourResult(row, controls::vbYellow);
    CompleteFromTags(row, readers, EmptyStoredBpm::ShowsZero);
  }
}

}  // namespace player::search
