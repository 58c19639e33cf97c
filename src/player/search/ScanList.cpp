#include "player/search/ScanList.h"

#include <array>
#include <bitset>
#include <vector>

#include "player/search/TermFinder.h"
#include "player/views/Membership.h"
#include "player/window/frmPlayer.h"

namespace player::search {
namespace {

// Whether a row's text holds the term: its cells joined by single spaces.
// A match inside one cell is found in that cell alone, and the six cells,
// which lie back to back in the list, are searched in one go. A match that
// reaches across the space after a cell begins with a piece of the term,
// up to one of the term's spaces, that ends that cell; only a row where
// that happens is joined into one text, since building it for every row of
// a large list costs as much as the search itself.
class RowText {
 public:
  explicit RowText(const QString& term) : finder_(term) {
    for (qsizetype p = term.indexOf(u' '); p >= 0; p = term.indexOf(u' ', p + 1)) {
      const QString head = term.left(p);
      heads_.push_back(head);
      if (head.isEmpty() || head.back().unicode() >= 0x80) anyCellEnd_ = true;
      else headEnds_.set(LowerAscii(head.back().unicode()));
    }
  }

  bool Holds(const controls::ListItem& row) {
    std::array<qsizetype, 6> ends;
    const QStringView run = row.SubItemRun(1, ends);
    if (finder_.InOneOf(run, ends)) return true;
    if (heads_.empty() || !MayEndAHead(run, ends)) return false;
    std::array<QStringView, 6> cells;
    qsizetype start = 0;
    for (std::size_t j = 0; j < cells.size(); ++j) {
      cells[j] = run.sliced(start, ends[j] - start);
      start = ends[j];
    }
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
  static char16_t LowerAscii(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

  // The quick part of MayCrossACell, on the last character of each cell
  // but the last: whether it ends one of the heads in any letter case. A
  // non-ASCII character passes, as a few of those fold to ASCII ones.
  bool MayEndAHead(QStringView run, const std::array<qsizetype, 6>& ends) const {
    if (anyCellEnd_) return true;
    for (std::size_t j = 0; j + 1 < ends.size(); ++j) {
      if (ends[j] == (j == 0 ? 0 : ends[j - 1])) continue;  // an empty cell ends only an empty head
      const char16_t last = run[ends[j] - 1].unicode();
      if (last >= 0x80 || headEnds_.test(LowerAscii(last))) return true;
    }
    return false;
  }

  bool MayCrossACell(const std::array<QStringView, 6>& cells) const {
    for (std::size_t j = 0; j + 1 < cells.size(); ++j)
      for (const QString& head : heads_)
        if (TermFinder::EndsWith(cells[j], head)) return true;
    return false;
  }

  TermFinder finder_;
  std::vector<QString> heads_;  // the term up to each of its spaces
  std::bitset<128> headEnds_;   // the heads' last characters, lower-cased
  bool anyCellEnd_ = false;     // a head is empty or ends in a non-ASCII character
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
    const QStringView file = FilenameOf(source);
    if (views::CheckForSongPlayed(frm, file)) ColourResult(row, controls::vbRed);
    else if (watch) ColourResult(row, controls::vbBlue);
    else if (library && views::CheckIfNewSong(frm, file)) ColourResult(row, controls::vbGreen);
    else if (!library) ColourResult(row, controls::vbYellow);
    CompleteFromTags(row, readers, EmptyStoredBpm::ShowsZero);
  }
}

}  // namespace player::search
