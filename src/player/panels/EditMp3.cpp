// The Edit MP3 button (1, and Ctrl+E): opens the tag editor picPLMenu(11)
// for the selected song, or closes it. Songs on the iPod, Ogg songs loaded
// in a deck and files that are gone are refused.
#include <QFileInfo>

#include "frame/Messages.h"
#include "platform/Events.h"
#include "player/panels/Commands.h"
#include "player/panels/Dispatcher.h"
#include "player/songinfo/TagEditorLoad.h"
#include "player/window/frmPlayer.h"

namespace player::panels {

void EditMp3Button(frmPlayer& frm, const PressContext& press) {
  if (ReviewGuard(frm)) return;
  controls::PictureBox& panel = frm.picPLMenu()(11);
  if (panel.Visible()) return frm.CloseAllPLWindows();
  if (frm.lvwIPod().Visible())
    return frame::AddNewBasicMessage(
        QStringLiteral("You cannot edit MP3 tags of songs on your iPod.  Use iTunes for all editing of songs and playlists."));
  const QString& file = press.SelectedFile;
  if (file.isEmpty()) return;
  frm.CloseAllPLWindows();
  if (file.right(4).toLower() == u".ogg" && (file == frm.DeckP1.sFilename || file == frm.DeckP2.sFilename)) {
    return frame::AddNewMessage(QStringLiteral("Cannot edit information while loaded to any player!"),
                                QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
  }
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
  const bool hasFields = frm.picPLMenu().Exists(141);
  if (hasFields) frm.picPLMenu()(141).hide();
  platform::DoEvents();
  songinfo::LoadNewMP3Info(frm, file);
  if (hasFields) frm.picPLMenu()(141).show();
  platform::DoEvents();
  if (frm.txtMP3Info().Exists(0) && frm.txtMP3Info()(0).isEnabled()) frm.txtMP3Info()(0).setFocus();
}

}  // namespace player::panels
