// Help (156) opens the help viewer (158) over the lists with the program's
// help pages, read anew at every opening, or closes it. The general close
// of the playlist pop-ups leaves it open.
#include "platform/Events.h"
#include "platform/Folders.h"
#include "platform/controls/WebBrowser.h"
#include "player/panels/Commands.h"
#include "player/search/SearchFace.h"
#include "player/window/frmPlayer.h"

namespace player::panels {

void HelpButton(frmPlayer& frm) {
  controls::PictureBox& viewer = frm.picPLMenu()(158);
  if (viewer.Visible()) {
    viewer.hide();
    return;
  }
  viewer.Move(2265, 150, search::kHelpViewerWidth, search::kHelpViewerHeight);
  viewer.raise();
  frm.webSearch->Navigate(platform::ProgramFolder() + QStringLiteral("documentation/index.htm"));
  platform::DoEvents();
  viewer.show();
}

}  // namespace player::panels
