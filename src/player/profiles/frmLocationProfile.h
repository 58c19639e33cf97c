// The location-profile window: before the main window exists, the DJ picks
// the profile the player runs on, creates and deletes profiles, sets the
// profile root, sets a profile's error method and backs the profiles up.
// Start-up shows it modally unless a profile starts automatically; it ends
// with a profile loaded (the profile variables set) or with Quit.
//
// Modes, told by what is shown and by the looks of the two-look buttons:
// root-missing (only Set Location and Quit), list, create (the new-profile
// panel in the list's place) and explanation (the backdrop's text).
#pragma once
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>

#include "platform/ModalLoop.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/TextBox.h"
#include "platform/listview/ListView.h"
#include "platform/pictures/ImageList.h"

class frmMenu;

class frmLocationProfile : public QWidget {
 public:
  explicit frmLocationProfile(QWidget* parent = nullptr);
  ~frmLocationProfile() override;

  // Loads and shows the window modally; returns once a profile is loaded.
  // Quit ends the program.
  void ShowModal();

  // --- Controls -------------------------------------------------------------
  controls::PictureBox Picture1;  // the backdrop; every other control lies on it
  controls::ListView lstvwProfiles;
  controls::PictureBox picCreate, picDelete, picBackup, picWhat, picChangeLoc, picLoad, picCancel;
  controls::CheckBox chkDefault;
  controls::PictureBox picCreateNew;  // the new-profile panel
  controls::Label lblName, lblWatch, lblMedia;
  controls::TextBox txtNewProfileName, txtWatchFolder, txtMediaPath;
  controls::Label lblBrowseForWatch, lblBrowseForMedia;
  controls::ComboBox cboErrorOptions;
  controls::CheckBox chkLogPlays;
  pictures::ImageList imgImages;

  bool bRootMissing = false;

  // --- The window and its profile list ----------------------------------------
  void Form_Load();
  void LoadProfileList();
  void SaveProfileList();
  void ReNumberList(controls::ListView& list);
  void SendSongToTopList();
  void DeleteFile(const QString& path);
  void picDelete_Click();
  void lstvwProfiles_Click() {}

  // --- Creating and loading (ProfileCreateLoad.cpp) ------------------------------
  void picCreate_Click();
  void picLoad_Click();

  // --- Root, folder pickers, Quit and What is This? (ProfileRootCommands.cpp) ----
  void picChangeLoc_Click();
  void lblBrowseForWatch_Click();
  void lblBrowseForMedia_Click();
  void FillPathFromDialog(controls::TextBox& box, const QString& title, const QString& instruction);
  void picCancel_Click();
  void picWhat_Click();

  // --- Error method and backup (ProfileMenuAndBackup.cpp) --------------------------
  void lstvwProfiles_MouseDown(int Button, int Shift, float X, float Y);
  void picBackup_Click();

  // The error-method menu, made on its first pop-up.
  frmMenu* Menu() const { return menu_.get(); }

 protected:
  // A close from the desktop is the Quit button: start-up must not go on
  // without a profile.
  void closeEvent(class QCloseEvent* event) override;

 private:
  void layOut();
  void layOutCreatePanel();
  void drawBackdrop();
  void connectEvents();
  bool hasLook(const controls::PictureBox& box, int picture) const;
  void setLook(controls::PictureBox& box, int picture);
  void showListControls(bool on);
  void createProfile();
  void loadProfile();
  // The selected row's position and name; nothing when the list is empty or
  // no row is selected.
  std::optional<std::pair<int, QString>> selectedProfile();
  void unload();

  std::unique_ptr<frmMenu> menu_;
  platform::ModalLoop modal_;
  bool loaded_ = false;
};
