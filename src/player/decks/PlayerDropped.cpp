// A song list's row dropped on a deck, and the load button that shows the
// drop for a moment.
#include "frame/ErrorReporter.h"
#include "frame/Trap.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/controls/Drag.h"
#include "platform/listview/ListView.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/Decks.h"
#include "player/window/frmPlayer.h"

namespace player::decks {
namespace {

struct SourceList {
  controls::ListView* list;  // handed to the loader; nullptr: none
  bool bRemove;
};

// The list a drag from `dragged` loads from, by the dragged control's name.
// Only the window's own song lists count: a list view of anything else with
// the same name is no source.
SourceList SourceOf(frmPlayer& frm, controls::ListView& dragged) {
  const QString& name = dragged.Name();
  struct Row {
    const char* name;
    controls::ListView* list;
    bool bRemove;
  };
  const Row rows[] = {
      {"lvwFull", &frm.lvwFull(), false},          {"lvwMostPlayed", &frm.lvwMostPlayed(), false},
      {"lvwDJPlaylist", &frm.lvwDJPlaylist(), true}, {"lvwAutoDJList", &frm.lvwAutoDJList(), true},
      {"lvwWatchFLDR", &frm.lvwWatchFLDR(), false}, {"lvwRequests", &frm.lvwRequests(), true},
      {"lvwFavSecSongs", &frm.lvwFavSecSongs(0), true}, {"lvwNewSongs", &frm.lvwNewSongs(0), true},
  };
  for (const Row& row : rows)
    if (name == QLatin1String(row.name)) return {&dragged == row.list ? row.list : nullptr, row.bRemove};
  if (name == u"lvwSearch") {
    bool ours = false;
    for (int i = 0; i <= 4; ++i) ours = ours || &dragged == &frm.lvwSearch(i);
    if (!ours) return {nullptr, false};
    for (int i = 0; i <= 4; ++i)
      if (frm.lvwSearch(i).Visible()) return {&frm.lvwSearch(i), false};
  }
  return {nullptr, false};
}

}  // namespace

void PressButton(frmPlayer& frm, int button, int pressedImage, int restImage) {
  using namespace modVariables;
  controls::PictureBox& item = frm.picPLMenu()(button);
  // One slot serves every button: a press that replaces another's pending
  // release lets that button rest first, or it would stay drawn pressed.
  if (bDropPending && objDropItem && objDropList && objDropItem != &item)
    objDropItem->setPicture(objDropList->ListImages(iDropKey).Picture);
  objDropList = &frm.imgButtons;
  objDropItem = &item;
  iDropKey = restImage;
  // Timed on the monotonic clock: the time of day starts again at
  // midnight, and a press just before it would stay drawn pressed.
  sngDropTime = platform::clock().Monotonic();
  bDropPending = true;
  item.setPicture(frm.imgButtons.ListImages(pressedImage).Picture);
}

void ReleasePendingButton(frmPlayer&) {
  using namespace modVariables;
  if (!bDropPending || platform::clock().Monotonic() - sngDropTime <= 0.2) return;
  if (objDropItem && objDropList) objDropItem->setPicture(objDropList->ListImages(iDropKey).Picture);
  bDropPending = false;
}

void PlayerDropped(frmPlayer& frm, int Index, const controls::DragSource& Source) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("PlayerDropped")};
  modErrorHandling::LogEvent(QStringLiteral("Player Dropped"));
  controls::ListView* dragged = controls::ListView::FromWidget(Source.Control.data());
  if (!dragged) return;
  const int deck = Index == 0 || Index == 142 ? 1 : Index == 1 || Index == 143 ? 2 : 0;
  if (deck == 0) return;
  const Deck d = DeckOf(frm, deck);
  t.step([&] { PressButton(frm, d.loadButton(), d.loadButtonRest() + 1, d.loadButtonRest()); });
  // The pressed button is painted before the song file is read.
  platform::DoEvents();
  // The song is the source list's selected row, never anything the drag
  // carries: a drag's data is no path to trust.
  const SourceList source = SourceOf(frm, *dragged);
  if (!source.list) return;
  t.step([&] { LoadSong(frm, deck == 1, *source.list, source.bRemove); });
}

}  // namespace player::decks
