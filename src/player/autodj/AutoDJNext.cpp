// The next song for the deck a cross-fade freed: from the bound list, from
// its top or at random (never a song in a deck, played songs last), a short
// consumable list first topped up from the Library.
#include "player/autodj/AutoDJNext.h"

#include <QFileInfo>

#include "frame/Trap.h"
#include "platform/Events.h"
#include "platform/ProgramState.h"
#include "player/autodj/AutoDJState.h"
#include "player/decks/Decks.h"
#include "player/decks/Headphones.h"
#include "player/decks/SongTags.h"
#include "player/ticker/RandomHelp.h"
#include "player/views/RowPath.h"
#include "player/window/frmPlayer.h"
#include "songs/SongIDLookup.h"

namespace modVariables {

bool bAutoDJNextPending = false;
double sngAutoDJNextTime = 0;
qint16 iAutoDJNextPlayer = 0;

namespace {
const bool registered = platform::OnResetProgramState([] {
  bAutoDJNextPending = false;
  sngAutoDJNextTime = 0;
  iAutoDJNextPlayer = 0;
});
}  // namespace

}  // namespace modVariables

namespace player::autodj {
namespace {

constexpr long kPlayedRed = 255;
constexpr int kTopUpBelow = 3;
constexpr int kTopUpPasses = 10;

// The top-up lets window events run: a one-second tick in between must not
// pick a second song.
bool bPickingNextSong = false;

bool IsSongPath(const QString& file) {
  return songs::IsTaggedSong(file) || songs::SongExtension(file) == u".wma";
}

bool Played(controls::ListView& list, int row) { return list.ListItems(row).ForeColor() == kPlayedRed; }

bool InADeck(frmPlayer& frm, const QString& file) {
  return file == frm.DeckP1.sFilename || file == frm.DeckP2.sFilename;
}

void StopAutoDJ(frmPlayer& frm, const QString& display, const QString& reason) {
  AutoDJNotice(QStringLiteral("Auto-DJ cannot add songs to ") + display + reason +
               QStringLiteral("\r\nAuto-DJ has been disabled!"));
  DisableAutoDJ(frm);
}
void StopEmptyList(frmPlayer& frm, const QString& display) {
  StopAutoDJ(frm, display, QStringLiteral(" because the list is empty!"));
}

struct Pick {
  int row = 0;  // 0: none
  QString file;
};

// A random row of `list` that is not in a deck and names a song file; a
// played row only once more draws than rows were made. When no row can pass
// the draws end after twice the rows, and a last walk in order settles it.
Pick RandomDraw(frmPlayer& frm, controls::ListView& list) {
  const int k = views::FilenameSubItem(list);
  const auto passes = [&](const QString& file) { return !InADeck(frm, file) && IsSongPath(file); };
  for (long draws = 0; draws < 2L * list.ListItems.Count();) {
    const int r = ticker::GetRandomIndex(list.ListItems.Count());
    ++draws;
    if (Played(list, r) && draws <= list.ListItems.Count()) continue;
    const QString file = list.ListItems(r).SubItems(k);
    if (passes(file)) return {r, file};
  }
  for (int r = 1; r <= list.ListItems.Count(); ++r) {
    const QString file = list.ListItems(r).SubItems(k);
    if (passes(file)) return {r, file};
  }
  return {};
}

// The first Library row, in order, that is not a deck's song; 0 for none.
int FirstRowNotInADeck(frmPlayer& frm, controls::ListView& library) {
  for (int r = 1; r <= library.ListItems.Count(); ++r)
    if (!InADeck(frm, views::RowPath(library, r))) return r;
  return 0;
}

// One Library row for the top-up: the first draw is taken unless played;
// redraws (counted over the whole top-up) refuse deck songs and, once more
// than the Library's rows were made, take played ones. 0 when no row can
// pass (every Library row is a deck's song) or the Library shrank under
// the draw.
int DrawLibraryRow(frmPlayer& frm, long& redraws) {
  controls::ListView& library = frm.lvwFull();
  int r = ticker::GetRandomIndex(library.ListItems.Count());
  platform::DoEvents();
  bool refused = false;
  long passRedraws = 0;
  while (r >= 1 && r <= library.ListItems.Count() && (Played(library, r) || refused)) {
    // If every row is a deck's song the draws would never end. Twice the
    // rows in this pass means more redraws than rows in the top-up, so any
    // row not in a deck may be taken by now: a last walk in order finds one
    // whenever there is one, and the pass still adds a song.
    if (passRedraws >= 2L * library.ListItems.Count()) return FirstRowNotInADeck(frm, library);
    r = ticker::GetRandomIndex(library.ListItems.Count());
    ++redraws;
    ++passRedraws;
    refused = InADeck(frm, views::RowPath(library, r));
    const bool takePlayed = !refused && redraws > library.ListItems.Count();
    platform::DoEventsEachFrame();
    if (takePlayed) break;
  }
  return r <= library.ListItems.Count() ? r : 0;
}

// Up to ten Library songs at the end of `source`: each present, and an MP3
// only at 44100 Hz (one at another rate is reported and skipped).
void TopUp(frmPlayer& frm, controls::ListView& source) {
  long redraws = 0;
  for (int pass = 0; pass < kTopUpPasses; ++pass) {
    if (frm.lvwFull().ListItems.Count() == 0) return;
    const int r = DrawLibraryRow(frm, redraws);
    if (r == 0) return;
    const QString file = views::RowPath(frm.lvwFull(), r);
    if (!IsSongPath(file) || !QFileInfo(file).isFile()) continue;
    const decks::SongTags tags = decks::ReadSongTags(file);
    if (tags.IsMP3 && tags.SampleRate != u"44100") {
      AutoDJNotice(QStringLiteral("The file:\r\n") + tags.Title + QStringLiteral("\r\n") + tags.Artist +
                   QStringLiteral("\r\nis at the wrong sample rate.\r\n\r\nThis songs samplerate is: ") + tags.SampleRate +
                   QStringLiteral("\r\n\r\nThis song cannot be played with Velmora!"));
      continue;
    }
    AppendLibraryRow(frm, source, r, file);
  }
}

// The list a Search List without songs stands in for: the select-from box's.
controls::ListView& SelectFromList(frmPlayer& frm) {
  switch (frm.cboSongInfo(8).ListIndex()) {
    case 1: return frm.lvwMostPlayed();
    case 2: return frm.lvwNewSongs(0);
    default: return frm.lvwFull();
  }
}

// Picks the row (of `source`, or of the list a song-less Search List stands
// in for) whose song the freed deck gets; false when Auto-DJ had to stop.
bool PickSong(frmPlayer& frm, controls::ListView& source, const SourceKind& kind, Pick& pick) {
  const QString order = frm.cboSongInfo(6).Text();
  if (kind.consumable && order == u"From the top") {
    pick = {1, views::RowPath(source, 1)};
    return true;
  }
  if (kind.consumable && order != u"Randomly") return true;  // no order chosen: nothing is loaded
  if (source.Name() == u"lvwSearch" && source.ListItems.Count() == 1) {
    if (source.ListItems(1).SubItems(2) != u"No Songs Found!") {
      const QString file = views::RowPath(source, 1);
      pick.file = QFileInfo(file).isFile() ? file : QString();
      return true;
    }
    controls::ListView& standIn = SelectFromList(frm);
    if (standIn.ListItems.Count() == 0 || (pick = RandomDraw(frm, standIn)).row == 0) {
      StopEmptyList(frm, kind.display);
      return false;
    }
    return true;
  }
  pick = RandomDraw(frm, source);
  if (pick.row != 0) return true;
  StopEmptyList(frm, kind.display);
  return false;
}

}  // namespace

void GetNewSongForAutoDJ(frmPlayer& frm) {
  if (bPickingNextSong) return;
  bPickingNextSong = true;
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("GetNewSongForAutoDJ")};
  t.step([&] {
    const SourceKind kind = BindKnownSource(frm);
    controls::ListView& source = *modVariables::lvwAutoDJSource;
    if (kind.consumable) {
      if (frm.lvwFull().ListItems.Count() == 0)
        return StopAutoDJ(frm, kind.display, QStringLiteral(" because the Library is empty!"));
      if (source.ListItems.Count() < kTopUpBelow) TopUp(frm, source);
    }
    if (source.ListItems.Count() == 0) return StopEmptyList(frm, kind.display);
    Pick pick;
    if (!PickSong(frm, source, kind, pick)) return;
    if (pick.file.isEmpty() && pick.row == 0 && source.Name() != u"lvwSearch") return;
    const bool deck1 = modVariables::iAutoDJNextPlayer == 1;
    deck1 ? decks::UnLoadP1HeadPhone(frm) : decks::UnLoadP2HeadPhone(frm);
    decks::LoadSongByFilename(frm, deck1, pick.file, false, false);
    // The row goes whatever the deck did with it, so a song it refuses is
    // not offered again and again.
    if (kind.consumable && pick.row >= 1 && pick.row <= source.ListItems.Count()) {
      source.ListItems.Remove(pick.row);
      frm.Playlists().ReNumberList(source);
    }
  });
  bPickingNextSong = false;
}

}  // namespace player::autodj
