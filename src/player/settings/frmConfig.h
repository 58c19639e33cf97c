// The settings window "Configuration Options": a list of six categories on
// the left, one option page at a time beside it, "Save Settings" and
// "Close" below. It opens modally over the main window and is made anew at
// every opening, so it shows nothing of an opening that was not saved.
//
// The pages fill themselves from the settings files and folder lists when
// the window loads; they reach storage only through "Save Settings", whose
// checks and page savers are in ConfigSave.cpp. A saver that refuses its
// page says why, brings its page forward and sets bCancelSave; the window
// then stays open. The window closes only through "Close" or a save that
// goes through: its close box, Alt+F4 and Escape leave it open.
#pragma once
#include <QDialog>
#include <vector>

#include "lists/FolderListFile.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/ControlArray.h"
#include "platform/controls/Label.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/OptionButton.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/TextBox.h"
#include "platform/listview/ListView.h"

namespace player {
class frmPlayer;
}

namespace player::settings {

class frmConfig : public QDialog {
 public:
  explicit frmConfig(frmPlayer& frm);
  ~frmConfig() override;

  // --- the frame (frmConfig.cpp) ---
  void Form_Load();
  void LoadCatList();
  void lstCategories_Click();
  void cmdClose_Click();
  // Selects the category `caption` in the list (its click shows its page),
  // then shows page `page` alone: how a refusing saver brings its page forward.
  void BringPageForward(const QString& caption, int page);

  // --- loading and saving (ConfigSave.cpp) ---
  void LoadCurrentSettings();
  void cmdSave_Click();
  void SaveSettings();
  void ActuallySaveSettings();

  // --- the pages (MediaPaths.cpp, WatchFolders.cpp, SongSettings.cpp, PlayerOptions.cpp) ---
  void LoadMediaList();
  void SaveMediaList();
  void cmdMLAdd_Click();
  void cmdMLDelete_Click();
  void cmdMLToggle_Click();
  void LoadWatchFolders();
  void SaveWatchFolders();
  void chkWFCount_Click();
  void cmdWatchAdd_Click();
  void cmdWatchDel_Click();
  void cmdWatchToggle_Click();
  void LoadSongSettings();
  void SaveSongSetttings();
  void cmdSongSettingsAutoDest_Click();
  void LoadPlaylistSettings();
  void SavePlaylistSetttings();
  void LoadPlayerOptions();
  void SavePlayerOptions();

  // Writes one value of a settings file; a value that did not reach the
  // file is an error of the step, and the save is not reported as done.
  void WriteSetting(const QString& section, const QString& key, const QString& value, const QString& file);
  // Writes a folder list file the same way.
  void WriteFolders(const QString& file, const std::vector<lists::FolderRecord>& records);

  // --- window state ---
  qint16 iIndex = 0;       // the page the load shows; nothing changes it
  bool bAllowUnload = false;
  qint16 iPageCount = 0;   // 20, stored by the load
  bool bCancelSave = false;
  // A setting or list could not be written during this save.
  bool bSaveFailed = false;

  // --- the frame's controls ---
  controls::ListBox lstCategories{this};
  controls::ControlArray<controls::PictureBox> picOptionsArea{this};
  controls::CommandButton cmdSave{this}, cmdClose{this};

  // --- page 0, Player Controls ---
  controls::PictureBox* picPlayerLock = nullptr;  // the strip of the two lock lists
  controls::Label *lblPlayerLock = nullptr, *lblPlayerUnlock = nullptr, *lblRandomHelp = nullptr;
  controls::ComboBox *cboPlayerLock = nullptr, *cboPlayerUnlock = nullptr, *cboRandomHelp = nullptr;

  // --- page 6, Song Settings; page 18, Start Up ---
  controls::ControlArray<controls::PictureBox> Picture1{this};  // the strips 0-3
  controls::ControlArray<controls::Label> Label2{this};         // 0 "Watch Folders", 1 "Song Settings"
  controls::ControlArray<controls::Label> Label3{this};
  controls::Label *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
  controls::TextBox* txtSongSettingsAutoPath = nullptr;
  controls::CommandButton* cmdSongSettingsAutoDest = nullptr;
  controls::OptionButton *optRemSongAutoYes = nullptr, *optRemSongAutoNo = nullptr;
  controls::OptionButton *optAutoRunProfileYes = nullptr, *optAutoRunProfileNo = nullptr;
  controls::OptionButton *optAutoRunSoundYes = nullptr, *optAutoRunSoundNo = nullptr;

  // --- page 8, Playlists ---
  controls::Label *lblAutoToGeneral = nullptr, *lblAutoNewRemove = nullptr, *lblMixUpMax = nullptr;
  controls::ComboBox *cboAutoToGeneral = nullptr, *cboAutoNewRemove = nullptr;
  controls::TextBox* txtMixUpMax = nullptr;
  controls::PictureBox* picAutoMngNewSongs = nullptr;  // the hidden strip of the pair
  controls::OptionButton *optAutoMngNewSongsYes = nullptr, *optAutoMngNewSongsNo = nullptr;

  // --- page 13, Media Paths ---
  controls::Label* Label1 = nullptr;
  controls::ListView lvwMediaPaths;
  controls::CommandButton *cmdMLAdd = nullptr, *cmdMLDelete = nullptr, *cmdMLToggle = nullptr;

  // --- page 14, Watch Folder ---
  controls::ListView lvwWatchFolders;
  controls::CommandButton *cmdWatchAdd = nullptr, *cmdWatchDel = nullptr, *cmdWatchToggle = nullptr;
  controls::CheckBox* chkWFCount = nullptr;
  controls::TextBox* txtWFCount = nullptr;

 protected:
  // The unload guard: without bAllowUnload the window stays open.
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void BuildFrame();          // frmConfig.cpp
  void BuildPlayerControls(); // ConfigPages.cpp, one page each
  void BuildSongSettings();
  void BuildPlaylists();
  void BuildMediaPaths();
  void BuildWatchFolders();
  void BuildStartUp();
  void Unload();
  // The main window's knobs and list scroll bar drawn where they stand: the
  // window over them has gone (after Close and after every save).
  void RedrawMainWindow();

  frmPlayer& frm_;
  bool bSaving_ = false;  // a save runs (it lets events run)
};

}  // namespace player::settings
