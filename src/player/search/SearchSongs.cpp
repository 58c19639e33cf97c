/*
 * Runs one slot's search as Trap steps; a failed step ends the search. A bare extension only posts
 * a ticker message. A tempo hands over to the BPM search. Otherwise bSearching is set while the
 * Watch Folder, Library and iPod lists are scanned into the slot's result list. TempoOf rounds
 * before the range check, so "60.5" becomes 61 and searches by BPM, while "60.4" rounds to 60 and
 * is searched as text.
 */
#include "player/search/SearchSongs.h"

#include "frame/Messages.h"
#include "frame/Trap.h"
#include "player/search/BpmSearch.h"
#include "player/search/ScanList.h"
#include "player/search/SearchSlot.h"
#include "player/window/VbNumbers.h"
#include "player/window/frmPlayer.h"

namespace player::search {
namespace {

bool IsBareExtension(const QString& text) {
  const QString lower = text.toLower();
  return lower == u".mp3" || lower == u".wav" || lower == u".ogg" || lower == u".wma";
}

// The tempo a text asks for: a number rounding to 61 to 219; 0 otherwise.
int TempoOf(const QString& text) {
  // A non-numeric text, such as "=120", gives 0 and is never treated as a tempo.
  if (!IsNumeric(text)) return 0;
  const double tempo = RoundAway(NumericValue(text));
  // Both bounds are exclusive, so 0 can mean "no tempo" without clashing with a real value.
  return tempo > 60 && tempo < 220 ? static_cast<int>(tempo) : 0;
}

}  // namespace

void SearchSongs(frmPlayer& frm, int Index) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("SearchSongs")};
  QString text;
  // If reading the box fails, the search stops before bSearching is touched.
  if (!t.step([&] { text = frm.txtSearchBox(Index).Text(); })) return;
  if (IsBareExtension(text)) {
    t.step([] {
      frame::AddNewMessage(QStringLiteral("You cannot search for file extensions!\r\n\r\nPerformance would decrease "
                                          "dramatically."),
                           QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
    });
    return;
  }
  if (const int tempo = TempoOf(text)) {
    t.step([&] { SearchSongsForBPM(frm, static_cast<qint16>(tempo), Index); });
    return;
  }
  frm.bSearching = true;
  // One set of readers is shared by all three scans below.
  SongReaders readers;  // released with the search
  // This covers the empty text and any single character, "=" included.
  if (text.size() < 2) {
    t.step([&] { ShowNoHits(frm, Index); });
  } else {
    t.step([&] { ShowSearchCaption(frm, Index); });
    t.step([&] { ClearAndShowResultList(frm, Index); });
    // The leading "=" is dropped only here, after the extension and tempo checks have seen the
    // whole text.
    const QString term = text.startsWith(u'=') ? text.mid(1) : text;
    for (controls::ListView* source : {&frm.lvwWatchFLDR(), &frm.lvwFull(), &frm.lvwIPod()})
      t.step([&] { ScanListForTerm(frm, Index, term, *source, readers); });
    if (t.left()) return;
    // Hits hide the box, so the blue caption stays visible above the results.
    if (frm.lvwSearch(Index).ListItems.Count() == 0) t.step([&] { ShowNoHits(frm, Index); });
    else t.step([&] { frm.txtSearchBox(Index).hide(); });
  }
  if (t.left()) return;
  frm.bSearching = false;
}

}  // namespace player::search
