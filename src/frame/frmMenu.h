// The error-method menu of the location-profile window. The window is never
// shown; it exists for its menu `mnu_frmLocationProfile` ("Location
// Profiles"), which the location-profile window pops up over its profile
// list after checking the item of the selected profile's method.
#pragma once
#include <QMenu>
#include <QString>
#include <functional>

class frmMenu {
 public:
  // The profile selected in the location-profile window's list: the profile
  // root (with or without a final "/") and the row's "Name" ("" when none is
  // selected).
  struct Profile {
    QString root;
    QString name;
  };
  using SelectedProfile = std::function<Profile()>;

  explicit frmMenu(SelectedProfile selectedProfile);

  // Writes `method` as the selected profile's `ERROR_METHOD` (section
  // `PROG SETTINGS` of its "config/options/settings.ini"), creating the
  // profile's folder (that folder only) when it is missing; a profile without
  // a "config/options" folder is left as it is. A name that is not one plain
  // folder name ("..", a path, control characters) writes and makes nothing:
  // the refusal is logged. The running session's method
  // does not change: it takes effect when that profile is next loaded.
  void ChangeLogMethod(const QString& method);

  // Checks the item of `method` (any letter case) and unchecks the others;
  // a word that names no item changes no check mark.
  void CheckMethod(const QString& method);

  // Choosing an item writes its method and leaves every tick as it was.
  void mnu_LogAndNotify_Click();
  void mnu_JustLog_Click();
  void mnu_JustNotify_Click();
  void mnuDontTell_Click();

  QMenu mnu_frmLocationProfile;
  QAction* mnu_LogAndNotify;
  QAction* mnu_JustLog;
  QAction* mnu_JustNotify;
  QAction* mnuDontTell;

 private:
  SelectedProfile selectedProfile_;
};
