#include "player/search/ScanList.h"

#include <array>
#include <vector>

#include "player/search/TermFinder.h"
#include "player/views/Membership.h"
#include "player/window/frmPlayer.h"

namespace player::search {
namespace {

// Whether a row's text holds the term: its cells joined by single spaces.
// A match inside one cell is found in that cell alone. A match that reaches
// across the space after a cell begins with a piece of the term, up to one
// of the term's spaces, that ends that cell; only a row where that happens
// is joined into one text, since building it for every row of a large list
// costs as much as the search itself.
class RowText {
 public:
  explicit RowText(const QString& term) : finder_(term) {
    for (qsizetype p = term.indexOf(u' '); p >= 0; p = term.indexOf(u' ', p + 1)) heads_.push_back(term.left(p));
  }

  bool Holds(const controls::ListItem& row) {
    std::array<QStringView, 6> cells;
    row.SubItemTexts(1, cells);
    for (QStringView cell : cells)
      if (finder_.In(cell)) return true;
    if (!MayCrossACell(cells)) return false;
    text_.resize(0);
    text_ += cells[0];
    for (std::size_t j = 1; j < cells.size(); ++j) {
      text_ += u' ';
      text_ += cells[j];
    }
    return finder_.In(text_);
  }

 private:
  bool MayCrossACell(const std::array<QStringView, 6>& cells) const {
    for (std::size_t j = 0; j + 1 < cells.size(); ++j)
      for (const QString& head : heads_)
        if (TermFinder::EndsWith(cells[j], head)) return true;
    return false;
  }

  TermFinder finder_;
  std::vector<QString> heads_;  // the term up to each of its spaces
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
    const QString file = FilenameOf(source);
    if (views::CheckForSongPlayed(frm, file)) ColourResult(row, controls::vbRed);
    else if (watch) ColourResult(row, controls::vbBlue);
    else if (library && views::CheckIfNewSong(frm, file)) ColourResult(row, controls::vbGreen);
    else if (!library) ColourResult(row, controls::vbYellow);
    CompleteFromTags(row, readers, EmptyStoredBpm::ShowsZero);
  }
}

}  // namespace player::search
