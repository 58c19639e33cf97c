#include "player/search/BpmSearch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>
#include <vector>

#include "frame/Trap.h"
#include "player/search/ResultRows.h"
#include "player/search/SearchSlot.h"
#include "player/views/Membership.h"
#include "player/window/VbNumbers.h"
#include "player/window/frmPlayer.h"

namespace player::search {
namespace {

// The rows of one source list that match, for each of bpm - 2 .. bpm + 2.
using Matches = std::array<std::vector<int>, 5>;

// The whole part of a numeric text, capped far above any tempo. A tempo
// rounds to its whole part or a neighbour, so only texts whose whole part
// lies within 3 of the searched one need to be told numeric and read for
// their exact value, which is the slow part of reading a number.
int WholePart(QStringView text) {
  qsizetype i = 0;
  while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r'))) ++i;
  const bool negative = i < text.size() && text[i] == u'-';
  if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) ++i;
  int whole = 0;
  for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
    whole = std::min(whole * 10 + (text[i].unicode() - u'0'), 1000000);
  return negative ? -whole : whole;
}

Matches MatchingRows(controls::ListView& source, int bpm) {
  Matches matches;
  const int count = source.ListItems.Count();
  std::array<QStringView, 256> column;  // the BPM texts of a run of rows
  for (int first = 1; first <= count; first += static_cast<int>(column.size())) {
    const auto texts = std::span(column).first(static_cast<size_t>(std::min<int>(column.size(), count - first + 1)));
    source.ListItems.SubItemColumn(1, first, texts);
    for (int i = first; QStringView text : texts) {
      if (std::abs(WholePart(text) - bpm) <= 3 && IsNumeric(text)) {
        const double offset = RoundAway(NumericValue(text)) - bpm;
        if (offset >= -2 && offset <= 2) matches[static_cast<int>(offset) + 2].push_back(i);
      }
      ++i;
    }
  }
  return matches;
}

}  // namespace

void SearchSongsForBPM(frmPlayer& frm, qint16 bpm, int Index) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SearchSongsForBPM")};
  frm.bSearching = true;
  // Its one caller, the text search, hands over only tempos above 60: no
  // path for lower ones is kept here.
  SongReaders readers;  // released with the search
  t.step([&] { ShowSearchCaption(frm, Index); });
  t.step([&] { ClearAndShowResultList(frm, Index); });
  controls::ListView& results = frm.lvwSearch(Index);
  // Each source list is read once; the hits still go in by tempo, bpm - 2
  // first, and within one tempo the Watch Folder's before the Library's.
  controls::ListView& watch = frm.lvwWatchFLDR();
  controls::ListView& library = frm.lvwFull();
  Matches watchRows, libraryRows;
  t.step([&] { watchRows = MatchingRows(watch, bpm); });
  t.step([&] { libraryRows = MatchingRows(library, bpm); });
  for (int b = 0; b < 5; ++b) {
    for (int i : watchRows[b]) {
      t.step([&] {
        frm.bSearchFocus = true;
        const controls::ListItem source = watch.ListItems(i);
        controls::ListItem row = AppendResult(results, source);
        ColourResult(row, views::CheckForSongPlayed(frm, FilenameOf(source)) ? controls::vbRed : controls::vbBlue);
        CompleteFromTags(row, readers, EmptyStoredBpm::StaysEmpty);
      });
    }
    for (int i : libraryRows[b]) {
      t.step([&] {
        const controls::ListItem source = library.ListItems(i);
        controls::ListItem row = AppendResult(results, source);
        const QStringView file = FilenameOf(source);
        if (views::CheckForSongPlayed(frm, file)) ColourResult(row, controls::vbRed);
        else if (views::CheckIfNewSong(frm, file)) ColourResult(row, controls::vbGreen);
        CompleteFromTags(row, readers, EmptyStoredBpm::StaysEmpty);
      });
    }
    if (t.left()) return;
  }
  if (results.ListItems.Count() == 0) t.step([&] { ShowNoHits(frm, Index); });
  else t.step([&] { frm.txtSearchBox(Index).hide(); });
  // The keyed sort turns the order round before it sorts: highest first.
  t.step([&] { results.setSortOrder(controls::lvwAscending); });
  t.step([&] { frm.Playlists().SortListBySpecialType(results, results.ColumnHeaders(2), QStringLiteral("NUMBER")); });
  t.step([&] {
    controls::ListItem first = results.ListItems(1);
    results.setSelectedItem(first);
    first.EnsureVisible();
  });
  if (t.left()) return;
  frm.bSearching = false;
}

}  // namespace player::search
