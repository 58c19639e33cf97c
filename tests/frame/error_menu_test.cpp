/*
 * Tests the error-method menu. Each item writes its method word under PROG SETTINGS / ERROR_METHOD
 * in the settings.ini of the profile that the menu's callback names, and leaves the session's
 * current method alone. The fixture gives frmMenu a lambda that reads `selected` when an item
 * fires, so a test can switch profiles between clicks. The tests cover a profile folder that is
 * missing, names that are not plain folder names, an empty selection, and CheckMethod's check
 * marks.
 */
#include "frame/frmMenu.h"

#include <QDir>
#include <QFileInfo>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/modVariables.h"
#include "support/VelmoraTest.h"

namespace {

class ErrorMenuTest : public testing_support::VelmoraTest {
 protected:
  QString settings() const { return TempFolder() + "profiles/Club/config/options/settings.ini"; }
  QString readMethod() const { return modINIMod::ReadINI("PROG SETTINGS", "ERROR_METHOD", "unset", settings()); }
  // The callback builds the profile root and name when an item fires, so reassigning `selected`
  // later in a test changes where the next click writes.
  frmMenu menu{[this] { return frmMenu::Profile{TempFolder() + "profiles", selected}; }};
  QString selected = "Club";
};

TEST_F(ErrorMenuTest, EachItemWritesItsWordForTheSelectedProfile) {
  QDir().mkpath(TempFolder() + "profiles/Club/config/options");
  // The menu writes only the file; the method held for this session is checked afterwards to be
  // the same.
  modErrorHandling::sErrorProfile = "LOGANDNOTIFY";
  const std::pair<QAction*, const char*> cases[] = {{menu.mnu_JustLog, "JUSTLOG"},
                                                    {menu.mnu_JustNotify, "JUSTNOTIFY"},
                                                    {menu.mnuDontTell, "DONTTELLME"},
                                                    {menu.mnu_LogAndNotify, "LOGANDNOTIFY"}};
  for (const auto& [item, word] : cases) {
    item->trigger();
    EXPECT_EQ(readMethod(), word);
  }
  EXPECT_EQ(modErrorHandling::sErrorProfile, "LOGANDNOTIFY") << "the session's method stays";
}

TEST_F(ErrorMenuTest, AMissingProfileFolderIsCreatedButNotItsSubfolders) {
  QDir().mkpath(TempFolder() + "profiles");
  // Only the profile folder is made. With no config/options folder under it, no settings file is
  // written, so the read falls back to "unset".
  menu.mnu_JustLog_Click();
  EXPECT_TRUE(QDir(TempFolder() + "profiles/Club").exists());
  EXPECT_FALSE(QDir(TempFolder() + "profiles/Club/config").exists());
  EXPECT_EQ(readMethod(), "unset");
}

TEST_F(ErrorMenuTest, ANameThatIsNoPlainFolderNameMakesAndWritesNothing) {
  // Each would reach outside the profile root, or name no folder at all.
  QDir().mkpath(TempFolder() + "profiles/config/options");  // what ".." and "." would write into
  QDir().mkpath(TempFolder() + "config/options");
  // Each name either climbs out with "..", is a bare dot, holds a backslash or a tab, or is
  // absolute. The folders made above give a stray write somewhere to land, so it would show.
  for (const char* name : {"..", ".", "../Escape", "Club/../..", "a\\b", "Tab\tName", "/tmp"}) {
    SCOPED_TRACE(name);
    selected = QString::fromUtf8(name);
    menu.mnu_JustLog->trigger();
    EXPECT_FALSE(QDir(TempFolder() + "Escape").exists());
    EXPECT_FALSE(QDir(TempFolder() + "profiles/Club").exists());
    EXPECT_FALSE(QFileInfo::exists(TempFolder() + "profiles/config/options/settings.ini"));
    EXPECT_FALSE(QFileInfo::exists(TempFolder() + "config/options/settings.ini"));
  }
  // A refused name is recorded among the startup events, together with the name itself.
  EXPECT_TRUE(modVariables::sStartupEvents.contains("not a plain profile name: ../Escape"));
  // A name with dots inside is plain.
  QDir().mkpath(TempFolder() + "profiles/Best..Of/config/options");
  // Only a whole ".." or "." is refused; dots inside one name leave it an ordinary folder name.
  selected = "Best..Of";
  menu.mnu_JustLog->trigger();
  EXPECT_EQ(modINIMod::ReadINI("PROG SETTINGS", "ERROR_METHOD", "unset",
                               TempFolder() + "profiles/Best..Of/config/options/settings.ini"),
            "JUSTLOG");
}

TEST_F(ErrorMenuTest, NoSelectionWritesNothing) {
  // An empty name makes no folder at all, not even the profiles root.
  selected.clear();
  menu.mnu_JustLog_Click();
  EXPECT_FALSE(QDir(TempFolder() + "profiles").exists());
}

TEST_F(ErrorMenuTest, CheckingAMethodUnchecksTheOthers) {
  EXPECT_EQ(menu.mnuDontTell->text(), "Don't even tell me about VLM errors!");
  // Matching ignores case. An unknown word leaves the current check as it was, and a known word
  // unchecks all the others.
  menu.CheckMethod("justnotify");
  EXPECT_TRUE(menu.mnu_JustNotify->isChecked());
  menu.CheckMethod("nonsense");
  EXPECT_TRUE(menu.mnu_JustNotify->isChecked());
  menu.CheckMethod("DONTTELLME");
  EXPECT_FALSE(menu.mnu_JustNotify->isChecked());
  EXPECT_TRUE(menu.mnuDontTell->isChecked());
}

}  // namespace
