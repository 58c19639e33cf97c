/*
 * Builds the four checkable error-method items of the "Location Profiles" menu and writes a chosen
 * method into the selected profile's settings file. The item helper connects each action to a
 * click handler that calls ChangeLogMethod with that item's method word. CheckMethod sets the
 * ticks separately, so a click never moves a tick by itself. The profile is fetched through the
 * SelectedProfile callback given at construction, at the moment of each write.
 */
#include "frame/frmMenu.h"

#include <QDir>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/PathNames.h"

frmMenu::frmMenu(SelectedProfile selectedProfile)
    : mnu_frmLocationProfile(QStringLiteral("Location Profiles")), selectedProfile_(std::move(selectedProfile)) {
  // QMenu::addAction makes the menu the action's parent, so the menu owns and deletes it; the
  // returned pointer is what the public item fields keep.
  auto item = [this](const QString& caption, void (frmMenu::*handler)()) {
    QAction* action = mnu_frmLocationProfile.addAction(caption);
    action->setCheckable(true);
    // The ticks show the method read when the menu opened; a choice only
    // writes it, so the toggle Qt gives a checkable item is taken back.
    QObject::connect(action, &QAction::triggered, [this, action, handler](bool checked) {
      action->setChecked(!checked);
      (this->*handler)();
    });
    return action;
  };
  mnu_LogAndNotify = item(QStringLiteral("Log And Notify"), &frmMenu::mnu_LogAndNotify_Click);
  mnu_JustLog = item(QStringLiteral("Just Log"), &frmMenu::mnu_JustLog_Click);
  mnu_JustNotify = item(QStringLiteral("Just Notify"), &frmMenu::mnu_JustNotify_Click);
  mnuDontTell = item(QStringLiteral("Don't even tell me about VLM errors!"), &frmMenu::mnuDontTell_Click);
}

void frmMenu::ChangeLogMethod(const QString& method) {
  // An empty callback counts as no selection: the default Profile has an empty name, so nothing is
  // written.
  const Profile profile = selectedProfile_ ? selectedProfile_() : Profile{};
  if (profile.name.isEmpty()) return;
  // The name becomes a folder under the root: only one plain folder name
  // may, never a path that leads elsewhere.
  if (!frame::IsPlainFolderName(profile.name)) {
    modErrorHandling::LogEvent(QStringLiteral("Error method not written, not a plain profile name: ") + profile.name);
    return;
  }
  QString folder = profile.root;
  // Root "/music" and name "Club" give "/music/Club/", then the file
  // "/music/Club/config/options/settings.ini".
  if (!folder.endsWith(QChar('/'))) folder += QChar('/');
  folder += profile.name + QChar('/');
  QDir().mkdir(folder);
  modINIMod::WriteINI(QStringLiteral("PROG SETTINGS"), QStringLiteral("ERROR_METHOD"), method,
                      folder + QStringLiteral("config/options/settings.ini"));
}

void frmMenu::CheckMethod(const QString& method) {
  const std::pair<const char*, QAction*> items[] = {{"LOGANDNOTIFY", mnu_LogAndNotify},
                                                    {"JUSTLOG", mnu_JustLog},
                                                    {"JUSTNOTIFY", mnu_JustNotify},
                                                    {"DONTTELLME", mnuDontTell}};
  QAction* match = nullptr;
  // The loop has no break, so the last matching entry would win; the four words differ, so at most
  // one matches.
  for (const auto& [word, action] : items)
    if (method.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) match = action;
  if (!match) return;
  for (const auto& item : items) item.second->setChecked(item.second == match);
}

void frmMenu::mnu_LogAndNotify_Click() { ChangeLogMethod(QStringLiteral("LOGANDNOTIFY")); }
void frmMenu::mnu_JustLog_Click() { ChangeLogMethod(QStringLiteral("JUSTLOG")); }
void frmMenu::mnu_JustNotify_Click() { ChangeLogMethod(QStringLiteral("JUSTNOTIFY")); }
void frmMenu::mnuDontTell_Click() { ChangeLogMethod(QStringLiteral("DONTTELLME")); }
