// The location-profile window's two main actions: the new-profile panel and
// its create, and loading the selected profile for the start-up.
#include <QDir>
#include <QFileInfo>

#include "frame/DateForms.h"
#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/PathNames.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "lists/FolderListFile.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/VbError.h"
#include "player/profiles/ProfileRoot.h"
#include "player/profiles/frmLocationProfile.h"

using modINIMod::ReadINI;
using modINIMod::WriteINI;
using platform::dialogs;

namespace {

// The object name that each Trap in this file reports, together with its method's name.
const QString kObject = QStringLiteral("frmLocationProfile");

// The current date in short form, written into the list's date columns.
QString Today() { return frame::ShortDate(platform::clock().Now().date()); }

// The code stored for a text of the error-method box.
QString ErrorMethodCode(const QString& text) {
  // Any text not matched here, an empty box included, gives LOGANDNOTIFY. That is also the default
  // read back when a profile loads.
  if (text == QLatin1String("Just Log Errors")) return QStringLiteral("JUSTLOG");
  if (text == QLatin1String("Just Notify Me")) return QStringLiteral("JUSTNOTIFY");
  if (text == QLatin1String("Don't even tell me about VLM errors!")) return QStringLiteral("DONTTELLME");
  return QStringLiteral("LOGANDNOTIFY");
}

// Makes one folder level only, since QDir::mkdir makes no parents. An existing folder is left as
// it is, and a failure throws error 75 for the surrounding Trap step.
void MakeFolder(const QString& path) {
  if (QFileInfo(path).isDir()) return;
  if (!QDir().mkdir(path)) throw platform::VbError(75, QStringLiteral("Path/File access error: ") + path);
}

// Focus comes first, then the whole text is selected, so the next keystroke replaces it.
void SelectAll(controls::TextBox& box) {
  box.setFocus();
  box.selectAll();
}

}  // namespace

// Opens the new-profile panel: picLoad takes look 13 (Create Profile) and picCancel look 17
// (Cancel). picLoad_Click and picCancel_Click later read these looks to tell that the panel is
// open.
void frmLocationProfile::picCreate_Click() {
  frame::Trap t{kObject, QStringLiteral("picCreate_Click")};
  setLook(picLoad, 13);
  setLook(picCancel, 17);
  showListControls(false);
  picLoad.show();
  picCreateNew.show();
  txtNewProfileName.setText(QString());
  SelectAll(txtNewProfileName);
}

// The button's look doubles as the mode: look 13 means the create panel is open, and any other
// look loads the selected profile.
void frmLocationProfile::picLoad_Click() {
  if (hasLook(picLoad, 13)) createProfile();
  else loadProfile();
}

void frmLocationProfile::createProfile() {
  frame::Trap t{kObject, QStringLiteral("picLoad_Click")};
  // Shows a critical message and, when a box is given, puts the focus there. Every check below
  // returns through it and leaves the typed fields as they are.
  auto refuse = [](const QString& text, const QString& title, controls::TextBox* focus = nullptr) {
    dialogs().MsgBox(text, platform::vbCritical, title);
    if (focus) focus->setFocus();
  };
  const QString invalid = QStringLiteral("Invalid");

  // The trimmed text is written back, so the box shows exactly what gets checked.
  txtNewProfileName.setText(txtNewProfileName.Text().trimmed());
  const QString typed = txtNewProfileName.Text();
  if (typed.isEmpty()) return refuse(QStringLiteral("You need a name!"), QStringLiteral("Name needed"), &txtNewProfileName);
  // The length is that of the cleaned name too: a name of forbidden
  // characters alone would make the profile root itself the profile folder.
  QString name = typed;
  modAutoSizeListView::CleanFileName(name);
  // Both lengths must exceed 3: "Jazz" with 4 passes, while "Pop" with 3 is refused.
  if (typed.size() <= 3 || name.size() <= 3 || !frame::IsPlainFolderName(name))
    return refuse(QStringLiteral("Please enter a name with more than 3 characters!"), invalid);

  txtWatchFolder.setText(txtWatchFolder.Text().trimmed());
  const QString watch = txtWatchFolder.Text();
  if (watch.isEmpty())
    return refuse(QStringLiteral("You need a watch folder!"), QStringLiteral("Watch folder needed"), &txtWatchFolder);
  // Three characters or fewer counts as a root drive: "/x/" is refused, "/x/a" is not.
  if (watch.size() <= 3) return refuse(QStringLiteral("Please enter a watch folder that isn't a root drive"), invalid);

  txtMediaPath.setText(txtMediaPath.Text().trimmed());
  const QString media = txtMediaPath.Text();
  if (media.isEmpty())
    return refuse(QStringLiteral("You need a media path!"), QStringLiteral("Media path needed"), &txtMediaPath);
  if (media.size() <= 3) return refuse(QStringLiteral("Please enter a media path that isn't a root drive"), invalid);

  // Neither folder may be or hold the other; folders that only share the
  // beginning of their names (/x/Music and /x/Music Downloads) are apart.
  if (frame::IsSameOrInside(media, watch))
    return refuse(QStringLiteral("You cannot have Watch Folder Paths the same as Media Paths!"), invalid);
  if (frame::IsSameOrInside(watch, media))
    return refuse(QStringLiteral("You cannot have Media Paths the same as Watch Folder Paths!"), invalid);
  // Nor may either lie in the profile root, compared as paths alike: a
  // folder whose path only holds the root's text elsewhere is not in it.
  const QString root = modVariables::sProfileRoot;
  if (frame::IsSameOrInside(watch, root))
    return refuse(QStringLiteral("You cannot have Watch Folder Paths the same as your Location Profile Root!"), invalid);
  if (frame::IsSameOrInside(media, root))
    return refuse(QStringLiteral("You cannot have Media Paths the same as your Location Profile Root!"), invalid);
  // A folder list cannot hold a quote or a line break in a path.
  if (!lists::FitsFolderList(watch) || !lists::FitsFolderList(media))
    return refuse(QStringLiteral("Please enter a folder without quotes or line breaks"), invalid);
  // The list is indexed from 1. Names compare without regard to case against the cleaned name, so
  // "Jazz" clashes with an existing "JAZZ".
  for (int k = 1; k <= lstvwProfiles.ListItems.Count(); ++k) {
    if (lstvwProfiles.ListItems(k).SubItems(1).toUpper() == name.toUpper()) {
      refuse(QStringLiteral("There is already a profile with that name!"), QStringLiteral("Profile"));
      SelectAll(txtNewProfileName);
      return;
    }
  }

  // The name already passed IsPlainFolderName above, so ProfileFolder gives a value here.
  const QString folder = *profiles::ProfileFolder(root, name);
  // Parents come before their children in this order because MakeFolder makes one level at a time.
  // The empty entry makes the profile folder itself.
  for (const char* sub : {"", "/config", "/config/options", "/config/options/dailyplays", "/logs", "/logs/errors",
                          "/playlists", "/playlists/saved", "/playlists/favorites"})
    t.step([&] { MakeFolder(folder + QLatin1String(sub)); });
  const QString options = folder + QStringLiteral("/config/options/");
  // Each folder list starts with the one typed path, switched on with "Yes".
  t.step([&] { lists::WriteFolderList(options + QStringLiteral("medialists.vlm"), {{media, QStringLiteral("Yes")}}); });
  t.step([&] { lists::WriteFolderList(options + QStringLiteral("watchfolders.vlm"), {{watch, QStringLiteral("Yes")}}); });
  const QString settings = options + QStringLiteral("settings.ini");
  // The starting values of a new profile's settings.ini, each written in its own Trap step.
  const std::tuple<const char*, const char*, const char*> firstSettings[] = {
      {"PLAYER OPTIONS", "LOCK PLAYERS", "30 Seconds"}, {"PLAYER OPTIONS", "UNLOCK PLAYERS", "90% Complete"},
      {"WATCH FOLDERS", "LIMITCOUNT", "True"},          {"WATCH FOLDERS", "LIMITCOUNTNUM", "2000"},
      {"PROG SETTINGS", "SCANFORNEW", "True"},          {"AUTODJ", "FADETIME", "20"},
      {"AUTODJ", "FADEPLAY", "10"}};
  for (const auto& [section, key, value] : firstSettings)
    t.step([&] { WriteINI(QLatin1String(section), QLatin1String(key), QLatin1String(value), settings); });
  // When t.left() reports true after the steps above, the create stops here. No row is added, the
  // list is not saved, and the panel stays open with its fields.
  if (t.left()) return;
  // New rows are numbered one past the current count. Column 2 "N/A" marks a profile never loaded,
  // and column 3 holds the creation date.
  controls::ListItem row = lstvwProfiles.ListItems.Add(QString::number(lstvwProfiles.ListItems.Count() + 1));
  row.setSubItems(1, name);
  row.setSubItems(2, QStringLiteral("N/A"));
  row.setSubItems(3, Today());
  // The error method is written only after the row exists.
  t.step([&] {
    WriteINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("ERROR_METHOD"), ErrorMethodCode(cboErrorOptions.Text()),
             settings);
  });
  // Back to list mode with Load Profile (11) and Quit (15). Then the list with its new row is
  // saved and the fields are cleared for the next create.
  setLook(picLoad, 11);
  setLook(picCancel, 15);
  showListControls(true);
  picCreateNew.hide();
  SaveProfileList();
  txtMediaPath.setText(QString());
  txtWatchFolder.setText(QString());
  txtNewProfileName.setText(QString());
}

void frmLocationProfile::loadProfile() {
  frame::Trap t{kObject, QStringLiteral("picLoad_Click")};
  // An empty list has nothing to load, so the user is told to create a profile first.
  if (lstvwProfiles.ListItems.Count() == 0) {
    dialogs().MsgBox(QStringLiteral("You need to create a profile!"), platform::vbCritical, QStringLiteral("Critical"));
    return;
  }
  const auto selected = selectedProfile();
  // Without a selection, nothing happens.
  if (!selected) return;
  const auto [k, name] = *selected;
  // A name from the list file that is not one folder under the root would
  // start the player on some other folder.
  const std::optional<QString> folder = profiles::ProfileFolder(modVariables::sProfileRoot, name);
  if (!folder) {
    dialogs().MsgBox(QStringLiteral("The profile name \"") + name + QStringLiteral("\" cannot be a folder name!"),
                     platform::vbCritical, QStringLiteral("Critical"));
    return;
  }
  // Recreates the profile's folder when it is missing. If that fails, no global variable or
  // setting has been changed yet.
  if (!t.step([&] { MakeFolder(*folder); })) return;
  const QString global = frame::GlobalSettingsFile();
  // From here on, the chosen profile becomes the running one: its folder name, the global setting
  // and the base paths.
  modVariables::sProfileFolder = name;
  t.step([&] { WriteINI(QStringLiteral("PROFILE"), QStringLiteral("LOCATIONPROFILE"), name, global); });
  // sBasePath keeps a trailing '/'. With root "/m/" and name "Jazz", the songs path becomes
  // "/m/Jazz/config/songs/".
  modVariables::sBasePath = *folder + '/';
  modVariables::sSongINIPath = modVariables::sBasePath + QStringLiteral("config/songs/");
  // Value 1 is the ticked box: after telling the user how to undo it, the profile is stored as the
  // one to start automatically.
  if (chkDefault.Value() == 1) {
    dialogs().MsgBox(QStringLiteral("To disable Auto-Run goto 'Startup' in 'Config Options'"), platform::vbOKOnly,
                     QStringLiteral("Auto Run"));
    t.step([&] { WriteINI(QStringLiteral("PROFILE"), QStringLiteral("AUTORUNDEFAULTPROFILE"), QStringLiteral("True"), global); });
    t.step([&] { WriteINI(QStringLiteral("PROFILE"), QStringLiteral("LOCATIONPROFILEAUTONAME"), name, global); });
  }
  // The profile's stored error code, or LOGANDNOTIFY when its settings hold none.
  modErrorHandling::sErrorProfile = ReadINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("ERROR_METHOD"),
                                            QStringLiteral("LOGANDNOTIFY"), frame::ProfileSettingsFile());
  // Column 2 becomes the last-used date before the list is saved.
  lstvwProfiles.ListItems(k).setSubItems(2, Today());
  SendSongToTopList();
  SaveProfileList();
  frame::frmLoading::Instance().lblProfile->setCaption(QStringLiteral("@ ") + name);
  modVariables::sProfileName = name;
  // Lets pending events run before the window unloads, so the new caption can show.
  platform::DoEvents();
  unload();
}
