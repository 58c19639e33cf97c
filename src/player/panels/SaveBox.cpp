// The Save Playlist As box picPLMenu(115): its More-menu entry (110) opens
// or closes it, Cancel (117) closes it, Save (118) does the job its check
// boxes choose: a burn copy, an iPod list, or a saved playlist.
#include "lists/Playlists.h"
#include "lists/SavedPlaylistNames.h"
#include "platform/Events.h"
#include "player/organiser/BurnAndIPodLists.h"
#include "player/panels/ConnectorRoom.h"
#include "player/panels/Commands.h"
#include "player/stats/LogOptionBoxes.h"
#include "player/window/frmPlayer.h"

namespace player::panels {
namespace {

constexpr int kBox = 115, kConnector = 21, kSave = 118, kCancel = 117, kNameBox = 5, kCaption = 14;
constexpr int kBurnCopy = 3, kIPodList = 4;

bool Ticked(controls::CheckBox& box) { return box.Value() == controls::vbChecked; }

void ShowEntry(frmPlayer& frm, bool on) {
  frm.txtMP3Info()(kNameBox).setVisible(on);
  frm.picPLMenu()(kSave).setVisible(on);
  frm.picPLMenu()(kCancel).setVisible(on);
}

void OpenOrClose(frmPlayer& frm) {
  controls::PictureBox& box = frm.picPLMenu()(kBox);
  controls::PictureBox& connector = frm.picPLMenu()(kConnector);
  if (box.Visible()) {
    box.hide();
    connector.hide();
    return;
  }
  frm.Playlists().CloseAllMoreMenuSubWindows();
  box.Move(kSaveBoxLeft, 2865, kSaveBoxWidth, 1860);
  connector.Move(4260, 4005);
  box.raise();
  connector.raise();
  frm.chkLogOptions()(kBurnCopy).show();
  frm.chkLogOptions()(kIPodList).show();
  frm.chkLogOptions()(kIPodList).setValue(controls::vbUnchecked);
  box.show();
  connector.show();
  frm.picPLMenu()(kSave).hide();
  controls::TextBox& name = frm.txtMP3Info()(kNameBox);
  name.setText(QString());
  frm.Playlists().txtMP3Info_Change(kNameBox);
  // "Copy files" keeps its tick from an earlier opening (a copy the list
  // refused, say), and Save would copy. Left as the name box's handler sets
  // it, the box would ask for a name that Save ignores, with Cancel hidden
  // and the name box over the copy's progress area: Save would then copy
  // files where the box promises a saved playlist. So the box is set for
  // the copy it will do.
  if (Ticked(frm.chkLogOptions()(kBurnCopy))) stats::chkLogOptions_Click(frm, kBurnCopy);
  if (name.Visible()) name.setFocus();
}

void Cancel(frmPlayer& frm) {
  frm.picPLMenu()(kConnector).hide();
  frm.picPLMenu()(kBox).hide();
}

void Save(frmPlayer& frm) {
  controls::Label& caption = frm.lblPlaylistInfo()(kCaption);
  const QString enterName = QStringLiteral("Please enter a playlist name");
  if (Ticked(frm.chkLogOptions()(kBurnCopy))) {
    organiser::CopyFilesForBurning(frm);
    return;
  }
  const QString name = frm.txtMP3Info()(kNameBox).Text();
  if (Ticked(frm.chkLogOptions()(kIPodList))) {
    organiser::SaveiPodPlaylist(frm, name);
    caption.setCaption(enterName);
    frm.Playlists().CloseAllMoreMenuSubWindows();
    ShowEntry(frm, true);
    return;
  }
  if (frm.chkOverwrite().Visible() && !Ticked(frm.chkOverwrite())) return;
  caption.setCaption(QStringLiteral("Saving..."));
  ShowEntry(frm, false);
  platform::DoEvents();
  frm.Playlists().SaveSpecialPlaylist(name, lists::SavedFolder().chopped(1));
  caption.setCaption(enterName);
  frm.Playlists().CloseAllMoreMenuSubWindows();
  ShowEntry(frm, true);
}

}  // namespace

void SaveBoxButton(frmPlayer& frm, int Index) {
  switch (Index) {
    case 110: return OpenOrClose(frm);
    case 117: return Cancel(frm);
    case 118: return Save(frm);
    default: return;
  }
}

}  // namespace player::panels
