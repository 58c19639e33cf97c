/*
 * Defines the state the Auto-DJ ticks share and resets it with the program state. Also gives the
 * helpers those ticks call: a deck's remaining play time, the standard Auto-DJ notice, a
 * classification of the bound source list by its control name, and the appending of a Library row
 * to a source list.
 */
#include "player/autodj/AutoDJState.h"

#include <cmath>

#include "frame/Messages.h"
#include "platform/ProgramState.h"
#include "player/decks/Deck.h"
#include "player/views/Membership.h"
#include "player/window/frmPlayer.h"

namespace modVariables {

bool bAutoDJFadeStart = false;
int iAutoDJFadeStep = 0;
int iAutoFadePlayer = 0;
int iAutoFadeOrigVol = 0;
bool bAutoDJPicUp = false;

namespace {
const bool registered = platform::OnResetProgramState([] {
  bAutoDJFadeStart = bAutoDJPicUp = false;
  iAutoDJFadeStep = iAutoFadePlayer = iAutoFadeOrigVol = 0;
});
}  // namespace

}  // namespace modVariables

namespace player::autodj {
namespace {

constexpr long kPlayedRed = 255;

struct KnownSource {
  const char16_t* name;
  const char16_t* display;
  bool consumable;
};
// Lookup by control name; consumable is true only for the three lists whose rows the Auto-DJ takes
// away.
constexpr KnownSource kKnownSources[] = {
    {u"lvwAutoDJList", u"Auto-DJ List", true}, {u"lvwDJPlaylist", u"DJ Playlist", true},
    {u"lvwRequests", u"Request List", true},   {u"lvwMostPlayed", u"Most Played", false},
    {u"lvwNewSongs", u"New Songs", false},     {u"lvwFull", u"Library", false},
    {u"lvwWatchFLDR", u"Watch Folder", false}, {u"lvwSearch", u"Search List", false},
};

}  // namespace

// For example, a 185400 ms song at 60500 ms gives 185 - 61 = 124 seconds.
long RemainingSeconds(frmPlayer& frm, int deck) {
  const decks::Deck d = decks::DeckOf(frm, deck);
  const decks::DeckSound sound = d.sound();
  return std::lround(sound.FSOUND_Stream_GetLengthMs(d.lngStream) / 1000.0) -
         std::lround(sound.FSOUND_Stream_GetTime(d.lngStream) / 1000.0);
}

void AutoDJNotice(const QString& text) {
  frame::AddNewMessage(text, QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
}

SourceKind BindKnownSource(frmPlayer& frm) {
  if (const controls::ListView* source = modVariables::lvwAutoDJSource) {
    for (const KnownSource& known : kKnownSources)
      if (source->Name() == QStringView(known.name)) return {QString::fromUtf16(known.display), known.consumable};
  }
  // An unknown or null source is rebound to the Auto-DJ list, so the global and the returned kind
  // agree from then on.
  modVariables::lvwAutoDJSource = &frm.lvwAutoDJList();
  return {QStringLiteral("Auto-DJ List"), true};
}

void AppendLibraryRow(frmPlayer& frm, controls::ListView& source, int libraryRow, const QString& file) {
  controls::ListView& library = frm.lvwFull();
  // Count is read before Add runs, so a list with four rows labels the new row 5.
  controls::ListItem row = source.ListItems.Add(QString::number(source.ListItems.Count() + 1));
  const controls::ListItem from = library.ListItems(libraryRow);
  for (int j = 1; j <= 5; ++j) row.setSubItems(j, from.SubItems(j));
  row.setSubItems(6, file);
  // Rows not yet played return here without a refresh; only a recoloured row forces a redraw.
  if (!views::CheckForSongPlayed(frm, file)) return;
  row.setForeColor(kPlayedRed);
  for (int j = 1; j <= 5; ++j) row.ListSubItems(j).setForeColor(kPlayedRed);
  source.Refresh();
}

}  // namespace player::autodj
