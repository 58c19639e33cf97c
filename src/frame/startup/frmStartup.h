// The start-up sequence: the program's first object, never shown. Its load
// checks the environment, chooses the location profile, fills the
// program-wide variables, creates the profile's folder tree, configures the
// sound and hands over to the main window.
#pragma once
#include <QString>

#include "frame/ProgramLock.h"

namespace frame {

class StartupServices;
class Trap;

class frmStartup {
 public:
  explicit frmStartup(StartupServices& services);
  ~frmStartup();

  // The sequence. Returns when the main window's load has run; a step that
  // ends the program does so through platform::dialogs().EndProgram, and an
  // Abort answered to an error ends the program cleanly as well.
  void Form_Load();

  QString ScreenResolution();
  void CheckResolutionOfScreen();
  void CheckForAnotherInstance();
  void ConfigureSound();
  void LoadUserInterface();

  static constexpr const char* kCaption = "Startup Process...";

 private:
  void DonationReminder();
  void RecordInstallFolder();
  void CheckSoundLayer();
  void ShowLoadingWindow();
  void CheckCompanions();
  void ChooseLocationProfile();
  void ReadPlaylistVersion();
  void StampSession();
  void ReadShellFlag();
  // Runs as steps of `t`, one per folder.
  void MakeProfileFolders(Trap& t);
  void SetOrganizePath();

  StartupServices& services_;
  // Held for the whole run: the single-instance lock in the config folder.
  ProgramLock instanceLock_;
};

// The donation page's address, a global setting; empty (the default) opens nothing.
QString DonationPage();

}  // namespace frame
