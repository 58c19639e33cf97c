// The Edit MP3 button (1, and Ctrl+E): opens the tag editor picPLMenu(11)
// for the selected song, or closes it. Songs on the iPod, Ogg songs loaded
// in a deck and files that are gone are refused.
#include <QFileInfo>

#include "frame/Messages.h"
#include "player/organiser/iPod.h"
#include "player/panels/Commands.h"
#include "player/panels/Dispatcher.h"
#include "player/songinfo/TagEditorLoad.h"
#include "player/window/frmPlayer.h"

namespace player::panels {

void EditMp3Button(frmPlayer& frm, const PressContext& press) {
  if (ReviewGuard(frm)) return;
  controls::PictureBox& panel = frm.picPLMenu()(11);
  if (panel.Visible()) return frm.CloseAllPLWindows();
  const QString& file = press.SelectedFile;
  if (frm.lvwIPod().Visible() || iPod::OnTheIPod(file))
    return frame::AddNewBasicMessage(
        QStringLiteral("You cannot edit MP3 tags of songs on your iPod.  Use iTunes for all editing of songs and playlists."));
  if (file.isEmpty()) return;
  frm.CloseAllPLWindows();
  if (songinfo::RefusedWhileOnADeck(frm, file)) return;
  if (!QFileInfo::exists(file)) {
    return frame::AddNewMessage(QStringLiteral("Filepath was incorrect for editing tag!"), QStringLiteral("Simple"), true,
                                false, QStringLiteral("Crit"), 1, 5, false);
  }
  controls::PictureBox& connector = frm.picPLMenu()(10);
  panel.Move(1185, 2025, 6765, 3810);
  connector.Move(1095, 5220);
  panel.raise();
  connector.raise();
  connector.show();
  panel.show();
  songinfo::FillTagEditor(frm, file);
}

}  // namespace player::panels
