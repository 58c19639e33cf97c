// The location-profile window: the root's check, the profile list file,
// deleting, creating and loading a profile, through the window's controls.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <fcntl.h>
#include <linux/fs.h>
#include <memory>
#include <sys/ioctl.h>
#include <unistd.h>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/SettingsFiles.h"
#include "frame/frmMenu.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "lists/FolderListFile.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/listview/ListViewWidget.h"
#include "player/profiles/ProfileListFile.h"
#include "player/profiles/frmLocationProfile.h"
#include "platform/VbError.h"
#include "support/FileSizeLimit.h"
#include "support/RealFolderPicker.h"
#include "support/VelmoraTest.h"

namespace {

using modINIMod::ReadINI;
using modINIMod::WriteINI;
using profiles::ProfileRecord;

// Each test starts with a pinned clock, an empty profile root under the test's temporary folder,
// and two music folders. Open() then stores the root, optionally writes the list file, and runs
// Form_Load. Helpers drive the window's controls the way a user would.
class ProfileWindowTest : public testing_support::VelmoraTest {
 protected:
  // Base setup runs first, so TempFolder() is ready before any folder is made under it.
  void SetUp() override {
    VelmoraTest::SetUp();
    // The day is fixed because a created profile's third column, and a loaded profile's second
    // field, are compared with this day written as month/day/year.
    clock.SetNow(QDateTime(QDate(2026, 12, 14), QTime(20, 0)));
    // The root keeps its closing "/". Tests compare modVariables::sProfileRoot with it, and
    // chopped(1) gives its bare form.
    root = TempFolder() + "profiles/";
    QDir().mkpath(root);
    // These are the folders that Watch() and Media() name, so create cases point at folders that
    // exist.
    QDir().mkpath(TempFolder() + "music/new");
    QDir().mkpath(TempFolder() + "music/all");
  }
  // The window goes first. Then comes the loading window, whose profile caption a load writes.
  // Only then does the base teardown run.
  void TearDown() override {
    form.reset();
    frame::frmLoading::Unload();
    VelmoraTest::TearDown();
  }
  // The value is written raw, so tests can store unusable roots such as "N/A" or a path without
  // its slash.
  void SetRoot(const QString& value) { WriteINI("PROFILE", "LOCATIONPROFILEROOT", value, frame::GlobalSettingsFile()); }
  // The list file is written only when records are given. An empty call keeps whatever
  // profiles.vlm the test wrote itself, or none at all. Form_Load is called directly, without
  // showing the window.
  void Open(const std::vector<ProfileRecord>& records = {}) {
    SetRoot(root);
    if (!records.empty()) profiles::WriteProfileList(root + "profiles.vlm", records);
    // Assigning a new window destroys the one from an earlier loop pass.
    form = std::make_unique<frmLocationProfile>();
    form->Form_Load();
  }
  // A real mouse click through QTest, so the widget's own click handling runs.
  static void Click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton); }
  // Returns column 1 (the name) of each row, in list order. Along the way it checks that column 0
  // numbers the rows 1..n. So every call also checks renumbering after moves, deletes and creates.
  QStringList Names() const {
    QStringList names;
    for (int k = 1; k <= form->lstvwProfiles.ListItems.Count(); ++k) {
      EXPECT_EQ(form->lstvwProfiles.ListItems(k).Text(), QString::number(k));
      names << form->lstvwProfiles.ListItems(k).SubItems(1);
    }
    return names;
  }
  // Rows are counted from 1, as in ListItems.
  void Select(int k) { form->lstvwProfiles.setSelectedItem(form->lstvwProfiles.ListItems(k)); }
  // Opens the new-profile panel and types the three fields, but does not submit them; clicking
  // picLoad does that.
  void Fill(const QString& name, const QString& watch, const QString& media) {
    Click(form->picCreate);
    form->txtNewProfileName.setText(name);
    form->txtWatchFolder.setText(watch);
    form->txtMediaPath.setText(media);
  }
  // Both paths end with "/", which is how a picked folder lands in its box and how folder-list
  // records are compared.
  QString Watch() const { return TempFolder() + "music/new/"; }
  QString Media() const { return TempFolder() + "music/all/"; }

  QString root;
  // Owned here so each test, or each loop pass, can replace the window.
  std::unique_ptr<frmLocationProfile> form;
};

// The window opens at its own size, with the profile list inside it.
TEST_F(ProfileWindowTest, TheWindowOpensAt535By294WithTheListInside) {
  // One row, so the list has content when it is laid out.
  Open({{"Home Set", "", ""}});
  form->show();
  // The native window must be exposed before its handle reports the real size.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  const QSize size = form->windowHandle()->size();
  EXPECT_EQ(size.width(), 535);
  EXPECT_EQ(size.height(), 294);
  const controls::ListViewWidget& list = *form->lstvwProfiles.View();
  ASSERT_TRUE(list.isVisible());
  // The list's rectangle in window coordinates. contains() fails if any edge spills past the 535
  // by 294 area, and the streamed text prints the rectangle on failure.
  const QRect at(list.mapTo(form.get(), QPoint(0, 0)), list.size());
  EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(at))
      << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
}

// Stored roots that cannot be used: only Set Location and Quit stay, and
// no list is read.
TEST_F(ProfileWindowTest, AnUnusableRootAsksForOneAndShowsOnlySetLocationAndQuit) {
  // Four unusable roots: the text "N/A", a too-short "ab", a folder that does not exist, and a
  // path naming a plain file.
  for (const QString& stored : {QString("N/A"), QString("ab"), TempFolder() + "gone/", TempFolder() + "file"}) {
    SCOPED_TRACE(stored.toStdString());
    // Rewritten on each pass, so the last case always names an existing file rather than a folder.
    WriteFile(TempFolder() + "file", "x");
    SetRoot(stored);
    // The expected box is queued before Form_Load shows it; AllUsed() later confirms it was
    // actually asked.
    dialogs.ExpectMsgBox("You need to set the 'Location Profile Root'");
    form = std::make_unique<frmLocationProfile>();
    form->Form_Load();
    // With bRootMissing set, only picChangeLoc and picCancel may remain visible, and the list
    // stays hidden.
    EXPECT_TRUE(form->bRootMissing);
    EXPECT_FALSE(form->picCreate.isVisibleTo(form.get()));
    EXPECT_FALSE(form->picLoad.isVisibleTo(form.get()));
    EXPECT_FALSE(form->lstvwProfiles.Visible());
    EXPECT_TRUE(form->picChangeLoc.isVisibleTo(form.get()));
    EXPECT_TRUE(form->picCancel.isVisibleTo(form.get()));
    EXPECT_TRUE(dialogs.AllUsed());
  }
}

// The two "<<" labels of the new-profile panel pick a folder into their box;
// each picker says what its folder is for.
TEST_F(ProfileWindowTest, TheBrowseLabelsPickTheirFoldersAndSayWhatFor) {
  Open();
  Click(form->picCreate);
  // Pairs each browse label with the box it fills and the title and instruction its picker must
  // show.
  const struct {
    controls::Label* label;
    controls::TextBox* box;
    const char* title;
    const char* instruction;
  } cases[] = {
      {&form->lblBrowseForWatch, &form->txtWatchFolder, "Select Watch Folder",
       "This folder will be scanned frequently for new files."},
      {&form->lblBrowseForMedia, &form->txtMediaPath, "Select Media Path",
       "This folder will be the location that your files are."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // The picker answers without a closing "/". The box is expected to receive the folder with one
    // added.
    dialogs.ExpectFolder(TempFolder() + "music/new");
    Click(*c.label);
    EXPECT_TRUE(dialogs.AllUsed());
    // Asked() records every dialog shown. A folder picker is logged as "Folder: " followed by its
    // title.
    EXPECT_EQ(dialogs.Asked().last(), QString("Folder: ") + c.title);
    EXPECT_EQ(dialogs.LastFolderInstruction(), c.instruction);
    EXPECT_EQ(c.box->Text(), TempFolder() + "music/new/");
  }
}

// A first start has no root stored: it asks for one like a lost root.
TEST_F(ProfileWindowTest, AFirstStartAsksForTheRoot) {
  // No SetRoot call, so the global settings hold no LOCATIONPROFILEROOT key at all.
  dialogs.ExpectMsgBox("You need to set the 'Location Profile Root'");
  form = std::make_unique<frmLocationProfile>();
  form->Form_Load();
  EXPECT_TRUE(form->bRootMissing);
  EXPECT_FALSE(form->lstvwProfiles.Visible());
  EXPECT_TRUE(form->picChangeLoc.isVisibleTo(form.get()));
}

// The list file sits inside the root, but the stored root lacks its slash. Joined as stored,
// root.chopped(1) + "profiles.vlm" would name a file beside the folder. The window is expected to
// add the "/" back before reading.
TEST_F(ProfileWindowTest, ARootWithoutItsSlashIsReadFromDirectlyInside) {
  profiles::WriteProfileList(root + "profiles.vlm", {{"Club Night", "N/A", "1/2/2026"}});
  SetRoot(root.chopped(1));
  form = std::make_unique<frmLocationProfile>();
  form->Form_Load();
  EXPECT_EQ(modVariables::sProfileRoot, root);
  EXPECT_EQ(Names(), QStringList{"Club Night"});
}

// Each record is three quoted fields joined by commas, and each line ends in CR LF. The comma
// inside "Club, Friday" stays part of the name.
TEST_F(ProfileWindowTest, TheListFileRoundTripsAndACutRecordKeepsItsMissingValuesEmpty) {
  const QByteArray bytes = "\"Club, Friday\",\"N/A\",\"3/2/2026\"\r\n\"Home Set\",\"12/1/2026\",\"1/1/2026\"\r\n";
  WriteFile(root + "profiles.vlm", bytes);
  Open();
  EXPECT_EQ(Names(), (QStringList{"Club, Friday", "Home Set"}));
  // The save writes from the list rows, so byte-equal output shows that both date columns survived
  // the trip through the list.
  form->SaveProfileList();
  EXPECT_EQ(ReadFile(root + "profiles.vlm"), bytes);

  // The first record has only two fields. Reading fills its third with an empty string, and the
  // next line still parses as a record of its own.
  WriteFile(root + "profiles.vlm", "\"Short\",\"N/A\"\r\n\"Next\",\"N/A\",\"1/1/2026\"\r\n");
  const auto records = profiles::ReadProfileList(root + "profiles.vlm");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], (ProfileRecord{"Short", "N/A", ""}));
  EXPECT_EQ(records[1].Name, "Next");
}

TEST_F(ProfileWindowTest, AFailedSaveKeepsTheOldList) {
  const std::vector<ProfileRecord> old = {{"Club Night", "N/A", "1/2/2026"}};
  profiles::WriteProfileList(root + "profiles.vlm", old);
  const QByteArray before = ReadFile(root + "profiles.vlm");
  {
    // While `full` lives, writing a record longer than its 8-byte limit is expected to throw
    // VbError.
    testing_support::FileSizeLimit full(8);
    EXPECT_THROW(profiles::WriteProfileList(root + "profiles.vlm", {{"A much longer name", "N/A", "1/2/2026"}}),
                 platform::VbError);
  }
  // After the failed write, the file must still hold exactly its old bytes, with no cut or emptied
  // list left behind.
  EXPECT_EQ(ReadFile(root + "profiles.vlm"), before);
}

TEST_F(ProfileWindowTest, MovingARowToTheTopKeepsTheNumbers) {
  // Five rows with the fourth selected. After the move, Names() checks both the new order and that
  // column 0 reads 1..5 again.
  Open({{"One1", "", ""}, {"Two2", "", ""}, {"Three", "", ""}, {"Four", "", ""}, {"Five5", "", ""}});
  Select(4);
  form->SendSongToTopList();
  EXPECT_EQ(Names(), (QStringList{"Four", "One1", "Two2", "Three", "Five5"}));
}

// The two answers, in order, to the delete questions. A second answer of 0 means the second
// question is never asked.
struct DeleteCase {
  int first, second;
  bool rowGone, folderGone;
};

TEST_F(ProfileWindowTest, DeleteFollowsTheTwoAnswers) {
  // Cancel on the first question stops everything. Yes then No keeps both row and folder. No then
  // Yes drops the row but keeps the folder. Yes then Yes drops both. So the first answer decides
  // the folder and the second confirms the delete.
  const DeleteCase cases[] = {
      {platform::vbCancel, 0, false, false},
      {platform::vbYes, platform::vbNo, false, false},
      {platform::vbNo, platform::vbYes, true, false},
      {platform::vbYes, platform::vbYes, true, true},
  };
  for (const DeleteCase& c : cases) {
    // The trace packs both answers into one number, e.g. vbYes and vbNo traced as first*10+second,
    // so a failing pass can be told apart.
    SCOPED_TRACE(c.first * 10 + c.second);
    // Made again on each pass because a Yes, Yes pass removes it.
    QDir().mkpath(root + "Club Night/config");
    WriteFile(root + "Club Night/config/x.ini", "x");
    // The list is rewritten because an earlier pass saved it with a row removed.
    Open({{"Home Set", "", ""}, {"Club Night", "", ""}});
    Select(2);
    dialogs.ExpectMsgBox("Do you want to remove ALL profile settings?", c.first);
    if (c.second) dialogs.ExpectMsgBox("Are you sure you want to DELETE this profile?\n\nClub Night", c.second);
    Click(form->picDelete);
    EXPECT_TRUE(dialogs.AllUsed());
    EXPECT_EQ(Names(), c.rowGone ? QStringList{"Home Set"} : (QStringList{"Home Set", "Club Night"}));
    EXPECT_EQ(QFileInfo::exists(root + "Club Night"), !c.folderGone);
    if (c.rowGone) {
      // Once the row goes, the list file is saved with one record.
      EXPECT_EQ(profiles::ReadProfileList(root + "profiles.vlm").size(), 1u);
    }
  }
}

// A folder nobody can empty, root included, while this lives: the file
// system's immutable flag, where the file system has one and the process
// may set it.
class Unremovable {
 public:
  // The constructor sets the flag, and set_ remembers whether that worked. The destructor then
  // clears only a flag this object set, and deleted copying keeps it from being cleared twice.
  explicit Unremovable(const QString& folder) : path_(QFile::encodeName(folder)) { set_ = flag(true); }
  ~Unremovable() {
    if (set_) flag(false);
  }
  Unremovable(const Unremovable&) = delete;
  Unremovable& operator=(const Unremovable&) = delete;
  bool set() const { return set_; }

 private:
  // Opens the folder itself and reads its inode flags first, so only the immutable bit changes.
  // Any failure in open, get or set returns false, and the descriptor is closed in every path
  // after a successful open.
  bool flag(bool on) {
    const int fd = ::open(path_.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  // In the file system's encoding, as ::open needs it.
  QByteArray path_;
  bool set_ = false;
};

// A profile folder that cannot be removed whole is reported, whatever the
// DJ answers then; the row still goes, the list is saved without it, and
// what is left stays on the disk.
TEST_F(ProfileWindowTest, AFolderThatStaysIsReportedAndItsRowStillGoes) {
  // Error trapping is on, so the failed removal shows up as the error box queued below.
  modErrorHandling::bErrorTrapping = true;
  // Abort and Ignore are both tried, and the outcome must not depend on the answer.
  for (const int answer : {platform::vbAbort, platform::vbIgnore}) {
    SCOPED_TRACE(answer);
    QDir().mkpath(root + "Club Night/config");
    WriteFile(root + "Club Night/config/settings.ini", "x");
    // With config locked, settings.ini cannot be deleted, so the profile folder cannot go whole.
    // The flag is cleared at the end of each pass, so the next pass and teardown can clean up.
    const Unremovable stuck(root + "Club Night/config");
    // Without the flag there is nothing to lock, and the test is skipped.
    if (!stuck.set()) GTEST_SKIP() << "no immutable folders on this file system";
    Open({{"Home Set", "", ""}, {"Club Night", "", ""}});
    Select(2);
    dialogs.ExpectMsgBox("Do you want to remove ALL profile settings?", platform::vbYes);
    dialogs.ExpectMsgBox("Are you sure you want to DELETE this profile?\n\nClub Night", platform::vbYes);
    // The third box is the error report; its answer is the loop's value.
    dialogs.ExpectMsgBox("procedure DeleteFile", answer);
    Click(form->picDelete);
    EXPECT_TRUE(dialogs.AllUsed());
    EXPECT_EQ(Names(), QStringList{"Home Set"});
    const std::vector<ProfileRecord> saved = profiles::ReadProfileList(root + "profiles.vlm");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].Name, "Home Set");
    EXPECT_TRUE(QFileInfo::exists(root + "Club Night/config/settings.ini"));
  }
}

// Names read from a list file that are not one folder under the root: a
// delete removes their row but no folder, a load refuses them.
TEST_F(ProfileWindowTest, NamesThatAreNoPlainFolderReachNothingOutsideTheRoot) {
  // A folder beside the root whose file must survive every pass.
  QDir().mkpath(TempFolder() + "victim");
  WriteFile(TempFolder() + "victim/keep.txt", "keep");
  // Three names that are not one folder under the root. The first climbs out into victim, ".."
  // names the root's parent, and "" joins to the root itself.
  for (const QString& name : {QString("../victim"), QString(".."), QString("")}) {
    SCOPED_TRACE(name.toStdString());
    Open({{name, "", ""}});
    Select(1);
    dialogs.ExpectMsgBox("Do you want to remove ALL profile settings?", platform::vbYes);
    dialogs.ExpectMsgBox("Are you sure you want to DELETE this profile?", platform::vbYes);
    Click(form->picDelete);
    EXPECT_TRUE(QFileInfo::exists(TempFolder() + "victim/keep.txt"));
    // The root must survive too, even for "", which would name it directly.
    EXPECT_TRUE(QFileInfo::exists(root));
    // The row goes whatever happens to the folders.
    EXPECT_EQ(form->lstvwProfiles.ListItems.Count(), 0);

    // The delete saved an empty list, so the record is written again before the load attempt.
    Open({{name, "", ""}});
    Select(1);
    dialogs.ExpectMsgBox("cannot be a folder name!");
    Click(form->picLoad);
    // An empty base path means no profile was loaded.
    EXPECT_TRUE(modVariables::sBasePath.isEmpty());
  }
}

// A new-profile attempt and the one refusal it must draw.
struct CreateCase {
  const char* name;
  const char* watch;  // relative to the test's folder, or "*" for the root
  const char* media;
  const char* message;
};

TEST_F(ProfileWindowTest, ACreateIsRefusedWithTheFirstFailingTestsMessage) {
  // Each case fails one check, and the message is the first failing check's message. "   abc  "
  // trims to 3 characters, and "a:b:c" loses its colons (as "Club: Friday" becomes "Club Friday"
  // when a profile is created), so both are refused for length. "MUSIC/pop" lies inside "music"
  // once case is ignored. The last case matches the stored name only when case is ignored.
  const CreateCase cases[] = {
      {"", "music/new", "music/all", "You need a name!"},
      {"   abc  ", "music/new", "music/all", "Please enter a name with more than 3 characters!"},
      {"????", "music/new", "music/all", "Please enter a name with more than 3 characters!"},
      {"a:b:c", "music/new", "music/all", "Please enter a name with more than 3 characters!"},
      {"Club Night", "", "music/all", "You need a watch folder!"},
      {"Club Night", "/", "music/all", "Please enter a watch folder that isn't a root drive"},
      {"Club Night", "music/new", "  ", "You need a media path!"},
      {"Club Night", "music/new", "/ab", "Please enter a media path that isn't a root drive"},
      {"Club Night", "music", "MUSIC/pop", "You cannot have Watch Folder Paths the same as Media Paths!"},
      {"Club Night", "music/new", "music", "You cannot have Media Paths the same as Watch Folder Paths!"},
      {"Club Night", "*/w", "music/all", "You cannot have Watch Folder Paths the same as your Location Profile Root!"},
      {"Club Night", "music/new", "*/m", "You cannot have Media Paths the same as your Location Profile Root!"},
      {"Club Night", "music/new\"x", "music/all", "Please enter a folder without quotes or line breaks"},
      {"home set", "music/new", "music/all", "There is already a profile with that name!"},
  };
  for (const CreateCase& c : cases) {
    SCOPED_TRACE(c.message);
    // Stored in capitals so the duplicate check must ignore letter case.
    Open({{"HOME SET", "N/A", "1/1/2026"}});
    auto path = [&](const char* text) {
      const QString t = QString::fromUtf8(text);
      if (t.startsWith('*')) return root + t.mid(2);
      if (t.trimmed().isEmpty() || t.startsWith('/')) return t;
      return TempFolder() + t;
    };
    Fill(c.name, path(c.watch), path(c.media));
    dialogs.ExpectMsgBox(c.message);
    // picLoad submits the open panel.
    Click(form->picLoad);
    EXPECT_TRUE(dialogs.AllUsed());
    // A refusal leaves the list unchanged and the panel open, and it creates no folder under the
    // root, where no profile folder existed before.
    EXPECT_EQ(Names(), QStringList{"HOME SET"});
    EXPECT_TRUE(form->picCreateNew.isVisibleTo(form.get()));
    EXPECT_EQ(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
  }
}

// The watch folder and the media folder may not be or hold each other:
// whole paths, a closing "/" or not, letter case ignored. Folders whose
// names only begin alike are two folders.
TEST_F(ProfileWindowTest, TheTwoFoldersAreComparedAsWholePaths) {
  const QString mediaInside = "You cannot have Watch Folder Paths the same as Media Paths!";
  const QString watchInside = "You cannot have Media Paths the same as Watch Folder Paths!";
  const struct {
    const char *watch, *media;
    QString refusal;
  } cases[] = {
      {"Music Downloads", "Music", ""},
      {"Music", "Music Downloads", ""},
      {"music/new", "music/news/", ""},
      {"Music/", "Music", mediaInside},
      {"Music", "MUSIC/", mediaInside},
      {"music", "music/all", mediaInside},
      {"Music/New/", "music", watchInside},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.watch) + " / " + c.media);
    Open({{"Home Set", "N/A", "1/1/2026"}});
    Fill("Club Night", TempFolder() + c.watch, TempFolder() + c.media);
    if (!c.refusal.isEmpty()) dialogs.ExpectMsgBox(c.refusal);
    Click(form->picLoad);
    EXPECT_TRUE(dialogs.AllUsed());
    // An accepted create adds the new row and closes the panel.
    const QStringList names = c.refusal.isEmpty() ? QStringList{"Home Set", "Club Night"} : QStringList{"Home Set"};
    EXPECT_EQ(Names(), names);
    EXPECT_EQ(form->picCreateNew.isVisibleTo(form.get()), !c.refusal.isEmpty());
  }
}

// The profile root is compared as a path too: the root itself, a closing
// "/" or not, and a folder inside it are refused; a folder whose path only
// repeats the root's text further down is not in the root.
TEST_F(ProfileWindowTest, AFolderInTheProfileRootIsToldByItsPath) {
  const QString watchInRoot = "You cannot have Watch Folder Paths the same as your Location Profile Root!";
  const QString mediaInRoot = "You cannot have Media Paths the same as your Location Profile Root!";
  // The root without its "/", which must still be refused as the root itself.
  const QString bare = root.chopped(1);
  // This path holds the root's whole text after a "copy" prefix. A plain text search would find
  // the root in it, yet it lies outside the root.
  const QString elsewhere = TempFolder() + "copy" + root;
  const struct {
    QString watch, media, refusal;
  } cases[] = {
      {bare, Media(), watchInRoot},
      {Watch(), root + "Music", mediaInRoot},
      {elsewhere + "w", Media(), ""},
      {Watch(), elsewhere + "m", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE((c.watch + " / " + c.media).toStdString());
    Open({{"Home Set", "N/A", "1/1/2026"}});
    Fill("Club Night", c.watch, c.media);
    if (!c.refusal.isEmpty()) dialogs.ExpectMsgBox(c.refusal);
    Click(form->picLoad);
    EXPECT_TRUE(dialogs.AllUsed());
    // Accepted cases add one row; refused ones leave the single row.
    EXPECT_EQ(Names().size(), c.refusal.isEmpty() ? 2 : 1);
  }
}

TEST_F(ProfileWindowTest, ACreateBuildsTheProfileAndComesBackToTheList) {
  Open({{"Home Set", "N/A", "1/1/2026"}});
  // The name is trimmed and its colon dropped, giving "Club Friday".
  Fill("  Club: Friday ", Watch(), Media());
  Click(form->picLoad);
  EXPECT_EQ(Names(), (QStringList{"Home Set", "Club Friday"}));
  // Column 2 is "N/A", and column 3 is the pinned day.
  EXPECT_EQ(form->lstvwProfiles.ListItems(2).SubItems(2), "N/A");
  EXPECT_EQ(form->lstvwProfiles.ListItems(2).SubItems(3), "12/14/2026");
  const QString f = root + "Club Friday/";
  // The profile's folder tree is made in full, including nested levels.
  for (const char* sub : {"config/options/dailyplays", "logs/errors", "playlists/saved", "playlists/favorites"})
    EXPECT_TRUE(QFileInfo(f + sub).isDir()) << sub;
  // Each folder list gets one record, its folder marked "Yes".
  EXPECT_EQ(lists::ReadFolderList(f + "config/options/medialists.vlm").records,
            (std::vector<lists::FolderRecord>{{Media(), "Yes"}}));
  EXPECT_EQ(lists::ReadFolderList(f + "config/options/watchfolders.vlm").records,
            (std::vector<lists::FolderRecord>{{Watch(), "Yes"}}));
  // A fresh settings.ini is filled with starting values, one per checked section.
  const QString settings = f + "config/options/settings.ini";
  EXPECT_EQ(ReadINI("PLAYER OPTIONS", "LOCK PLAYERS", "", settings), "30 Seconds");
  EXPECT_EQ(ReadINI("WATCH FOLDERS", "LIMITCOUNTNUM", "", settings), "2000");
  EXPECT_EQ(ReadINI("AUTODJ", "FADEPLAY", "", settings), "10");
  EXPECT_EQ(ReadINI("PROG SETTINGS", "ERROR_METHOD", "", settings), "LOGANDNOTIFY");
  // The list file is saved with the new record.
  EXPECT_EQ(profiles::ReadProfileList(root + "profiles.vlm").size(), 2u);
  EXPECT_FALSE(form->picCreateNew.isVisibleTo(form.get()));
  EXPECT_TRUE(form->lstvwProfiles.Visible());
  EXPECT_TRUE(form->txtNewProfileName.Text().isEmpty());
  EXPECT_TRUE(modVariables::sBasePath.isEmpty());  // created, not loaded
}

TEST_F(ProfileWindowTest, LoadingSetsTheProfileForTheStartUp) {
  Open({{"Home Set", "N/A", "1/1/2026"}, {"Club Night", "N/A", "1/1/2026"}});
  Select(2);
  // Auto-run is ticked, so the load is expected to tell how to turn it off.
  form->chkDefault.setValue(1);
  dialogs.ExpectMsgBox("To disable Auto-Run goto 'Startup' in 'Config Options'");
  // Return on the list loads the selected profile.
  QTest::keyClick(form->lstvwProfiles.View(), Qt::Key_Return);
  EXPECT_TRUE(dialogs.AllUsed());
  const QString base = root + "Club Night/";
  EXPECT_EQ(modVariables::sBasePath, base);
  EXPECT_EQ(modVariables::sSongINIPath, base + "config/songs/");
  EXPECT_EQ(modVariables::sProfileFolder, "Club Night");
  EXPECT_EQ(modVariables::sProfileName, "Club Night");
  // No settings.ini exists for this profile, and the error method is expected to read as
  // LOGANDNOTIFY.
  EXPECT_EQ(modErrorHandling::sErrorProfile, "LOGANDNOTIFY");
  EXPECT_TRUE(QFileInfo(base).isDir());  // made again when gone
  const QString g = frame::GlobalSettingsFile();
  // The global settings remember the profile and, because of the tick, its auto-run name.
  EXPECT_EQ(ReadINI("PROFILE", "LOCATIONPROFILE", "", g), "Club Night");
  EXPECT_EQ(ReadINI("PROFILE", "AUTORUNDEFAULTPROFILE", "", g), "True");
  EXPECT_EQ(ReadINI("PROFILE", "LOCATIONPROFILEAUTONAME", "", g), "Club Night");
  EXPECT_EQ(frame::frmLoading::Instance().lblProfile->Caption(), "@ Club Night");
  const auto records = profiles::ReadProfileList(root + "profiles.vlm");
  ASSERT_EQ(records.size(), 2u);
  // The loaded profile moves to the top, its second field stamped with the pinned day and its
  // third kept.
  EXPECT_EQ(records[0], (ProfileRecord{"Club Night", "12/14/2026", "1/1/2026"}));
}

TEST_F(ProfileWindowTest, LoadOnAnEmptyListAsksForAProfile) {
  // No records and no file, so the list is empty.
  Open();
  dialogs.ExpectMsgBox("You need to create a profile!");
  Click(form->picLoad);
  EXPECT_TRUE(dialogs.AllUsed());
  EXPECT_TRUE(modVariables::sBasePath.isEmpty());
}

TEST_F(ProfileWindowTest, QuitEndsTheProgramAndCancelLeavesTheNewProfilePanel) {
  Open();
  Click(form->picCreate);
  // While the panel is open, picCancel only closes it, and the list's buttons return.
  Click(form->picCancel);
  EXPECT_FALSE(form->picCreateNew.isVisibleTo(form.get()));
  EXPECT_TRUE(form->picDelete.isVisibleTo(form.get()));
  // With the list showing, the same handler ends the program, raised as ProgramEnded so the test
  // can catch it.
  EXPECT_THROW(form->picCancel_Click(), platform::ProgramEnded);
}

TEST_F(ProfileWindowTest, WhatIsThisAndOkGiveBackTheSameWindow) {
  Open();
  // The first click swaps the list and buttons for a help view, keeping picWhat itself visible;
  // the second click restores them.
  Click(form->picWhat);
  EXPECT_FALSE(form->lstvwProfiles.Visible());
  EXPECT_FALSE(form->picCreate.isVisibleTo(form.get()));
  EXPECT_TRUE(form->picWhat.isVisibleTo(form.get()));
  Click(form->picWhat);
  EXPECT_TRUE(form->lstvwProfiles.Visible());
  EXPECT_TRUE(form->picCreate.isVisibleTo(form.get()));
}

TEST_F(ProfileWindowTest, SetLocationStoresTheChosenRootAndShowsTheList) {
  SetRoot("N/A");
  dialogs.ExpectMsgBox("You need to set the 'Location Profile Root'");
  form = std::make_unique<frmLocationProfile>();
  form->Form_Load();
  const QString chosen = TempFolder() + "new root/";
  // The fake picker returns a folder that does not exist yet, so the window asks before creating
  // it.
  dialogs.ExpectFolder(chosen);
  dialogs.ExpectMsgBox("Would you like to create the directory:\n\n" + chosen, platform::vbYes);
  dialogs.ExpectMsgBox("'Location Profile Root' is now set!");
  Click(form->picChangeLoc);
  EXPECT_TRUE(dialogs.AllUsed());
  EXPECT_TRUE(QFileInfo(chosen).isDir());
  // The chosen root is kept in memory and in the global settings, and the window leaves its
  // missing-root state.
  EXPECT_EQ(modVariables::sProfileRoot, chosen);
  EXPECT_EQ(ReadINI("PROFILE", "LOCATIONPROFILEROOT", "", frame::GlobalSettingsFile()), chosen);
  EXPECT_FALSE(form->bRootMissing);
  EXPECT_TRUE(form->picLoad.isVisibleTo(form.get()));
}

// A new root typed into the real picker is not refused there as a folder
// not found: it reaches the window's question, whose Yes makes it.
TEST_F(ProfileWindowTest, ARootTypedIntoThePickerThatDoesNotExistIsOfferedForMaking) {
  Open();
  const QString typed = TempFolder() + "gigs/profiles";
  // The picker is a real QFileDialog driven by this callback. The path is typed into its own text
  // box, and Choose is clicked only if enabled. Otherwise the dialog is rejected, the queued
  // questions go unused, and AllUsed() fails.
  testing_support::RealFolderPicker picker(dialogs, [&](QFileDialog& box) {
    QLineEdit& path = testing_support::TypedFolder(box);
    path.setFocus();
    QTest::keyClicks(&path, typed);
    QPushButton& choose = testing_support::ChooseButton(box);
    if (choose.isEnabled()) Click(choose);
    else box.reject();
  });
  // Typed without a closing "/", the root reaches the question with one added.
  dialogs.ExpectMsgBox("Would you like to create the directory:\n\n" + typed + "/", platform::vbYes);
  dialogs.ExpectMsgBox("'Location Profile Root' is now set!");
  Click(form->picChangeLoc);
  // The dialog appears exactly once.
  EXPECT_EQ(picker.Shown(), 1);
  EXPECT_TRUE(dialogs.AllUsed());
  EXPECT_TRUE(QFileInfo(typed).isDir());
  EXPECT_EQ(modVariables::sProfileRoot, typed + "/");
}

// A right click shows the selected profile's stored method, making a
// missing profile folder (that level only) on the way.
TEST_F(ProfileWindowTest, ARightClickShowsTheProfilesErrorMethod) {
  Open({{"Home Set", "", ""}, {"Club Night", "", ""}});
  // Only Home Set gets a stored method; Club Night has no folder at all.
  QDir().mkpath(root + "Home Set/config/options");
  WriteINI("PROG SETTINGS", "ERROR_METHOD", "JUSTLOG", root + "Home Set/config/options/settings.ini");
  form->show();
  // A right press on row `k`, which selects it; the menu it opens is closed
  // at once.
  auto rightClick = [&](int k) {
    // Queued before the press, so it runs once the menu is up and closes it, letting the press
    // return.
    QTimer::singleShot(0, [&] { form->Menu()->mnu_frmLocationProfile.close(); });
    controls::ListViewWidget* view = form->lstvwProfiles.View();
    // Row k is model row k - 1, and column 1 is the name.
    const QPoint at = view->visualRect(view->model()->index(k - 1, 1)).center();
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
  };
  rightClick(1);
  ASSERT_NE(form->Menu(), nullptr);
  EXPECT_TRUE(form->Menu()->mnu_JustLog->isChecked());
  rightClick(2);
  EXPECT_TRUE(QFileInfo(root + "Club Night").isDir());
  // Only the profile folder itself is made; nothing is made below it.
  EXPECT_FALSE(QFileInfo::exists(root + "Club Night/config"));
  // With no stored method, LogAndNotify is the ticked item.
  EXPECT_TRUE(form->Menu()->mnu_LogAndNotify->isChecked());
  EXPECT_FALSE(form->Menu()->mnu_JustLog->isChecked());
}

// A chosen item writes its method for the profile; the ticks stay as read
// when the menu opened, so the chosen item never ticks itself nor takes its
// own tick away.
TEST_F(ProfileWindowTest, ChoosingAMethodWritesItAndLeavesTheTicksAsRead) {
  Open({{"Home Set", "", ""}});
  const QString settings = root + "Home Set/config/options/settings.ini";
  QDir().mkpath(root + "Home Set/config/options");
  form->show();
  const struct {
    const char* stored;
    // Member pointers select which menu action is expected ticked and which one is clicked.
    QAction* frmMenu::*ticked;
    QAction* frmMenu::*chosen;
    const char* written;
  } cases[] = {{"JUSTLOG", &frmMenu::mnu_JustLog, &frmMenu::mnu_JustNotify, "JUSTNOTIFY"},
               {"JUSTNOTIFY", &frmMenu::mnu_JustNotify, &frmMenu::mnu_JustNotify, "JUSTNOTIFY"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    WriteINI("PROG SETTINGS", "ERROR_METHOD", c.stored, settings);
    // A right press on the profile; in the menu it opens, a click on the
    // chosen item.
    QTimer::singleShot(0, [&] {
      QMenu& menu = form->Menu()->mnu_frmLocationProfile;
      QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(form->Menu()->*c.chosen).center());
    });
    controls::ListViewWidget* view = form->lstvwProfiles.View();
    const QPoint at = view->visualRect(view->model()->index(0, 1)).center();
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::RightButton, {}, at);
    // The "unset" default shows whether the key was written at all.
    EXPECT_EQ(ReadINI("PROG SETTINGS", "ERROR_METHOD", "unset", settings), c.written);
    // Exactly one of the four items is ticked: the one matching the stored method read when the
    // menu opened.
    for (QAction* frmMenu::*item :
         {&frmMenu::mnu_LogAndNotify, &frmMenu::mnu_JustLog, &frmMenu::mnu_JustNotify, &frmMenu::mnuDontTell})
      EXPECT_EQ((form->Menu()->*item)->isChecked(), item == c.ticked) << (form->Menu()->*item)->text().toStdString();
  }
}

}  // namespace
