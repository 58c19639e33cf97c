// The More menu's Auto-DJ List item: binds the Auto-DJ to the list shown.
// The binding lasts until the program ends; only the load reads a stored one.
#include "player/autodj/AutoDJState.h"
#include "player/panels/Commands.h"
#include "player/window/frmPlayer.h"

namespace player::panels {
namespace {

// The lists the Auto-DJ can never take songs from, by the name it shows.
QString Unbindable(const QString& name) {
  if (name == u"lvwIPod") return QStringLiteral("iPod");
  if (name == u"lvwFavSecSongs") return QStringLiteral("Favorite");
  if (name == u"lvwNotes") return QStringLiteral("Notes");
  return {};
}

}  // namespace

void AutoDJListEntry(frmPlayer& frm) {
  using autodj::AutoDJNotice;
  controls::ListView* shown = frm.GetVisibleList();
  if (!shown) return;
  if (const QString refused = Unbindable(shown->Name()); !refused.isEmpty()) {
    AutoDJNotice(QStringLiteral("Cannot bind to '") + refused + QStringLiteral("'...\r\nChange playlists and try again."));
    return;
  }
  controls::ListView* previous = modVariables::lvwAutoDJSource;
  const QString previousName = autodj::BindKnownSource(frm).display;
  modVariables::lvwAutoDJSource = shown;
  const autodj::SourceKind kind = autodj::BindKnownSource(frm);
  QString display = kind.display;
  if (modVariables::lvwAutoDJSource->ListItems.Count() == 0) {
    if (!kind.consumable) {
      AutoDJNotice(QStringLiteral("List not bound!\r\nYou need songs in ") + kind.display +
                   QStringLiteral("\r\n before you can bind Auto-DJ to that list.\r\n\r\nChange the Auto-DJ list or add "
                                  "songs to ") +
                   kind.display + QStringLiteral("\r\n\r\n") + previousName +
                   QStringLiteral(" is still bound for Auto-DJ"));
      modVariables::lvwAutoDJSource = previous;
      frm.CloseAllPLWindows();
      return;
    }
    display += QStringLiteral("\r\n\r\nNo songs were found in list.\r\nRandomly selected from library.");
  }
  // A search list is bound as the list view itself: later searches fill it.
  for (int i = 0; i <= 4; ++i) {
    if (&frm.lvwSearch(i) != modVariables::lvwAutoDJSource) continue;
    display = QStringLiteral("Search %1: ").arg(i + 1) + frm.txtSearchBox(i).Text() +
              QStringLiteral("\r\nNew searches will still be bound.\r\n\r\nIf there is no songs Auto-DJ will \r\n "
                             "randomly select from the Library");
  }
  frm.CloseAllPLWindows();
  if (frm.cboSongInfo(6).Text() == u"From the top" && !kind.consumable) frm.cboSongInfo(6).setListIndex(0);
  AutoDJNotice(QStringLiteral("Auto-DJ Playlist is bound to ") + display);
}

}  // namespace player::panels
