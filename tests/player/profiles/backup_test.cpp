// The file-copy engine and the profile backup window with its start from
// the location-profile window.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "frame/INI.h"
#include "frame/ReplaceFile.h"
#include "frame/SettingsFiles.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "platform/Dialogs.h"
#include "player/profiles/clsFileCopy.h"
#include "player/profiles/frmBackupProfiles.h"
#include "player/profiles/frmLocationProfile.h"
#include "support/FileSizeLimit.h"
#include "support/RealFolderPicker.h"
#include "support/VelmoraTest.h"

namespace {

class FileCopyTest : public testing_support::VelmoraTest {
 protected:
  // Copies `bytes` through a new engine; the percentages of its events.
  QStringList Copy(const QByteArray& bytes, clsFileCopy& copy) {
    copy.setSource(WriteFile("source.bin", bytes));
    copy.setDestination(TempFolder() + "dest.bin");
    QStringList events;
    copy.OnCopyFile = [&](QString p, QString, QString, QString) { events << p; };
    copy.StartCopy();
    return events;
  }
};

TEST_F(FileCopyTest, CopiesInChunksWithOneEventEach) {
  struct Case {
    int size, events;
  };
  for (const Case c : {Case{1, 1}, Case{97, 1}, Case{20480, 1}, Case{20481, 2}, Case{40960, 2}, Case{0, 0}}) {
    SCOPED_TRACE(c.size);
    QByteArray bytes(c.size, Qt::Uninitialized);
    for (int i = 0; i < c.size; ++i) bytes[i] = char(i * 7);
    clsFileCopy copy;
    const QStringList events = Copy(bytes, copy);
    EXPECT_EQ(events.size(), c.events);
    if (!events.isEmpty()) {
      EXPECT_EQ(events.last(), "100 %");
    }
    EXPECT_FALSE(copy.HasError());
    EXPECT_FALSE(copy.IsCopyingFile());
    EXPECT_EQ(copy.GetBufferSize(), 5);
    EXPECT_EQ(copy.GetProgressBarVal(), c.size);
    EXPECT_EQ(ReadFile(TempFolder() + "dest.bin"), bytes);
  }
}

TEST_F(FileCopyTest, ALargeFileStillRaisesAnEventForEachChunk) {
  const qint64 size = 2 * clsFileCopy::kChunksPerStep * clsFileCopy::kChunkSize + 1;
  QByteArray bytes(size, Qt::Uninitialized);
  for (qint64 i = 0; i < size; ++i) bytes[i] = char(i * 13 + i / 4099);
  clsFileCopy copy;
  copy.setSource(WriteFile("source.bin", bytes));
  copy.setDestination(TempFolder() + "dest.bin");
  QList<qint64> counted;
  QStringList percentages;
  copy.OnCopyFile = [&](QString p, QString, QString, QString) {
    counted << copy.GetProgressBarVal();
    percentages << p;
  };
  copy.StartCopy();
  ASSERT_FALSE(copy.HasError());
  const qint64 chunks = (size + clsFileCopy::kChunkSize - 1) / clsFileCopy::kChunkSize;
  ASSERT_EQ(counted.size(), chunks);
  for (qint64 i = 0; i < chunks; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(counted[i], std::min(size, (i + 1) * clsFileCopy::kChunkSize));
    EXPECT_EQ(percentages[i], QString::number(100 * counted[i] / size) + " %");
  }
  EXPECT_EQ(ReadFile(TempFolder() + "dest.bin"), bytes);
}

TEST_F(FileCopyTest, EachEventsTimeTextsAreThoseOfItsPercentAndSecond) {
  // The clock moves 0.45 s a chunk and the percent every two or three
  // chunks: the texts change at different events, and each event must
  // still carry the texts of its own moment.
  const qint64 size = 250 * clsFileCopy::kChunkSize + 7;
  clsFileCopy copy;
  copy.setSource(WriteFile("source.bin", QByteArray(size, 'x')));
  copy.setDestination(TempFolder() + "dest.bin");
  const double start = clock.Monotonic();
  int events = 0;
  copy.OnCopyFile = [&](QString p, QString elapsed, QString remaining, QString) {
    SCOPED_TRACE(events);
    ++events;
    const int percent = static_cast<int>(100 * copy.GetProgressBarVal() / size);
    const double seconds = clock.Monotonic() - start;
    EXPECT_EQ(p, QString::number(percent) + " %");
    EXPECT_EQ(elapsed, clsFileCopy::FormatTimeElapsed(seconds));
    EXPECT_EQ(remaining, clsFileCopy::CalcTimeRemaining(static_cast<qint64>(seconds), percent));
    clock.Advance(0.45);
  };
  copy.StartCopy();
  EXPECT_EQ(events, 251);
  EXPECT_FALSE(copy.HasError());
}

TEST_F(FileCopyTest, TheCopyKeepsTheSourcesPermissions) {
  const QString source = WriteFile("shared.bin", "song");
  ASSERT_TRUE(QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
  clsFileCopy copy;
  copy.setSource(source);
  copy.setDestination(TempFolder() + "copied.bin");
  copy.StartCopy();
  ASSERT_FALSE(copy.HasError());
  EXPECT_EQ(QFile::permissions(TempFolder() + "copied.bin"), QFile::permissions(source));
}

TEST_F(FileCopyTest, TheBackupsOwnerMayDoWithTheCopyWhatTheyMayWithTheSource) {
  // The copy belongs to whoever runs the backup. Root may read and write
  // any file, and only root can make one of another owner here.
  if (::geteuid() != 0) GTEST_SKIP() << "needs files of another owner";
  struct Case {
    mode_t mode;
    uid_t owner;
    mode_t copied;
  };
  const uid_t nobody = 65534;
  for (const Case c : {Case{0640, 0, 0640}, Case{0000, 0, 0600}, Case{0044, nobody, 0644}, Case{0755, nobody, 0755},
                       Case{0604, nobody, 0604}}) {
    SCOPED_TRACE(QString::number(c.mode, 8).toStdString());
    const QString source = WriteFile("theirs.bin", "song");
    ASSERT_EQ(::chown(QFile::encodeName(source).constData(), c.owner, c.owner), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), c.mode), 0);
    clsFileCopy copy;
    copy.setSource(source);
    copy.setDestination(TempFolder() + "copied.bin");
    copy.StartCopy();
    ASSERT_FALSE(copy.HasError());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(TempFolder() + "copied.bin").constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, c.copied);
    ASSERT_TRUE(QFile::remove(source));
  }
}

TEST_F(FileCopyTest, FailuresSetTheErrorAndLeaveNoCutFile) {
  clsFileCopy copy;
  copy.setSource(TempFolder() + "missing.bin");
  copy.setDestination(TempFolder() + "dest.bin");
  copy.StartCopy();
  EXPECT_TRUE(copy.HasError());
  EXPECT_FALSE(QFileInfo::exists(TempFolder() + "dest.bin"));

  copy.setSource(WriteFile("source.bin", "abc"));
  copy.setDestination(TempFolder() + "no/such/folder/dest.bin");
  copy.StartCopy();
  EXPECT_TRUE(copy.HasError());

  // A full disk: the earlier file of that name stays whole.
  WriteFile("dest.bin", "earlier");
  copy.setSource(WriteFile("big.bin", QByteArray(3 * clsFileCopy::kChunkSize, 'x')));
  copy.setDestination(TempFolder() + "dest.bin");
  {
    testing_support::FileSizeLimit full(clsFileCopy::kChunkSize);
    copy.StartCopy();
  }
  EXPECT_TRUE(copy.HasError());
  EXPECT_EQ(ReadFile(TempFolder() + "dest.bin"), "earlier");
  EXPECT_EQ(QDir(TempFolder()).entryList(QDir::Files | QDir::Hidden).size(), 3);  // no temporary left

  clsFileCopy empty;
  empty.StartCopy();
  EXPECT_FALSE(empty.HasError());
}

// The copy is written under the one name of a save's temporary copy, so
// that the one a killed backup leaves can be told from the DJ's files.
TEST_F(FileCopyTest, WhileItCopiesTheFileHasTheNameOfASavesCopy) {
  QDir().mkpath(TempFolder() + "out");
  clsFileCopy copy;
  copy.setSource(WriteFile("source.bin", QByteArray(3 * clsFileCopy::kChunkSize, 'x')));
  copy.setDestination(TempFolder() + "out/dest.ini");
  QStringList during;
  copy.OnCopyFile = [&](QString, QString, QString, QString) {
    if (during.isEmpty()) during = QDir(TempFolder() + "out").entryList(QDir::Files | QDir::Hidden);
  };
  copy.StartCopy();
  ASSERT_EQ(during.size(), 1);
  EXPECT_TRUE(frame::IsSaveCopyName(during[0])) << during[0].toStdString();
  EXPECT_TRUE(during[0].startsWith(".dest.ini.")) << during[0].toStdString();
  EXPECT_EQ(QDir(TempFolder() + "out").entryList(QDir::Files | QDir::Hidden), QStringList{"dest.ini"});
}

TEST_F(FileCopyTest, AFileOfTwoGibibytesAndMoreIsCopiedByItsWholeLength) {
  // A sparse source takes no disk; the size limit ends the copy after its
  // first chunk, which shows the copy started on the whole length.
  const qint64 size = (qint64{1} << 31) + 1;
  QFile source(TempFolder() + "large.bin");
  ASSERT_TRUE(source.open(QIODevice::WriteOnly) && source.resize(size));
  source.close();
  clsFileCopy copy;
  copy.setSource(source.fileName());
  copy.setDestination(TempFolder() + "dest.bin");
  QStringList events;
  copy.OnCopyFile = [&](QString p, QString, QString, QString) { events << p; };
  {
    testing_support::FileSizeLimit full(clsFileCopy::kChunkSize);
    copy.StartCopy();
  }
  EXPECT_EQ(copy.GetProgressBarMax(), size);
  EXPECT_EQ(events, QStringList{"0 %"});
  EXPECT_TRUE(copy.HasError());
}

TEST_F(FileCopyTest, TimeTexts) {
  EXPECT_EQ(clsFileCopy::FormatTimeElapsed(0), "0:00");
  EXPECT_EQ(clsFileCopy::FormatTimeElapsed(61.7), "1:01");
  EXPECT_EQ(clsFileCopy::FormatTimeElapsed(3600), "60:00");
  EXPECT_EQ(clsFileCopy::CalcTimeRemaining(30, 25), "00:01:30");
  EXPECT_EQ(clsFileCopy::CalcTimeRemaining(30, 100), "00:00:00");
  EXPECT_EQ(clsFileCopy::CalcTimeRemaining(30, 0), "");
}

class BackupTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    root = TempFolder() + "profiles/";
    target = TempFolder() + "backup";
    WriteFile(root + "Default/config/options/settings.ini", "[A]\r\nB=1\r\n");
    WriteFile(root + "profiles.vlm", "\"Default\",\"N/A\",\"1/1/2026\"\r\n");
    // A folder deeper down that repeats the root's whole path text.
    WriteFile(root + "Default" + root + "x.txt", "deep");
    WriteFile(root + "Default/.hidden", "secret");
    QDir().mkpath(target);
  }
  void TearDown() override {
    frame::frmLoading::Unload();
    VelmoraTest::TearDown();
  }
  void RunBackup(frmBackupProfiles& b) {
    b.sProfilePath = root;
    b.sSavePath = target;
    b.Form_Load();
    b.TimerGo_Timer();
  }
  QString root, target;
};

TEST_F(BackupTest, EveryFileLandsAtItsPlaceBelowTheBackupFolder) {
  WriteFile(target + "/profiles.vlm", "old");
  WriteFile(target + "/other.txt", "kept");
  frmBackupProfiles b;
  RunBackup(b);
  EXPECT_EQ(b.FoundFiles().size(), 3);
  EXPECT_EQ(ReadFile(target + "/Default/config/options/settings.ini"), "[A]\r\nB=1\r\n");
  EXPECT_EQ(ReadFile(target + "/profiles.vlm"), ReadFile(root + "profiles.vlm"));
  EXPECT_EQ(ReadFile(target + "/Default" + root + "x.txt"), "deep");
  EXPECT_EQ(ReadFile(target + "/other.txt"), "kept");
  EXPECT_FALSE(QFileInfo::exists(target + "/Default/.hidden"));
  EXPECT_TRUE(b.FailedFiles().isEmpty());
  // The file before ended at 100 % too: the status line names the last.
  EXPECT_EQ(b.lblFile.Caption(), "Backing up file... Progress 100 % to profiles.vlm");
  EXPECT_EQ(b.DestinationOf("/elsewhere/profiles/x"), "");
}

TEST_F(BackupTest, CancelBeforeTheWalkCopiesNothing) {
  frmBackupProfiles b;
  b.sProfilePath = root;
  b.sSavePath = target;
  b.Form_Load();
  b.cmdCancel.Press();
  b.TimerGo_Timer();
  EXPECT_TRUE(QDir(target).isEmpty());
}

// The desktop's close cancels like the Cancel button; the window stays
// until the work has stopped, then closes itself.
TEST_F(BackupTest, TheDesktopsCloseIsTheCancel) {
  frmBackupProfiles b;
  b.sProfilePath = root;
  b.sSavePath = target;
  b.Form_Load();
  b.show();
  EXPECT_FALSE(b.close());
  EXPECT_TRUE(b.isVisible());
  b.TimerGo_Timer();
  EXPECT_TRUE(QDir(target).isEmpty());
  EXPECT_FALSE(b.isVisible());
}

TEST_F(BackupTest, FilesThatCannotBeCopiedAreToldAtTheEnd) {
  QDir().mkpath(target + "/profiles.vlm");  // a folder where the file should go
  dialogs.ExpectMsgBox("1 file(s) could not be backed up");
  frmBackupProfiles b;
  RunBackup(b);
  EXPECT_TRUE(dialogs.AllUsed());
  EXPECT_EQ(b.FailedFiles(), QStringList{root + "profiles.vlm"});
  EXPECT_TRUE(QFileInfo::exists(target + "/Default/config/options/settings.ini"));
}

// A backup killed while it copied left its temporary file in the backup
// folder for good. The next backup removes such files from each folder it
// writes into; a copy being written now and the DJ's own files stay.
TEST_F(BackupTest, ACopyAKilledBackupLeftGoesWithTheNextBackup) {
  namespace fs = std::filesystem;
  const QString options = target + "/Default/config/options/";
  const QStringList stale = {WriteFile(options + ".settings.ini.velmora-save-Ab12Cd", "cut"),
                             WriteFile(target + "/.profiles.vlm.velmora-save-Xy34Zw", "cut")};
  const QString own = WriteFile(options + ".settings.ini.Ab12Cd", "the DJ's");
  for (const QString& old : stale + QStringList{own})
    fs::last_write_time(fs::path(old.toStdString()), fs::file_time_type::clock::now() - std::chrono::minutes(10));
  const QString fresh = WriteFile(options + ".notes.lst.velmora-save-Fr35h1", "being written");
  frmBackupProfiles b;
  RunBackup(b);
  for (const QString& path : stale) EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
  EXPECT_TRUE(QFileInfo::exists(own));
  EXPECT_TRUE(QFileInfo::exists(fresh));
  EXPECT_EQ(ReadFile(options + "settings.ini"), "[A]\r\nB=1\r\n");
}

class BackupStartTest : public BackupTest {
 protected:
  void SetUp() override {
    BackupTest::SetUp();
    modINIMod::WriteINI("PROFILE", "LOCATIONPROFILEROOT", root, frame::GlobalSettingsFile());
    form = std::make_unique<frmLocationProfile>();
    form->Form_Load();
  }
  std::unique_ptr<frmLocationProfile> form;
};

TEST_F(BackupStartTest, TargetsThatCannotTakeTheBackupAreRefused) {
  struct Case {
    QString target, message;
  };
  // A link from outside that leads into the root.
  ASSERT_TRUE(QFile::link(root + "Default", TempFolder() + "link"));
  const Case cases[] = {
      {TempFolder() + "gone/", "The path you selected is not correct!"},
      {TempFolder() + "link/", "You cannot select a folder inside the profile location as backup location!"},
      {root, "You cannot select a folder inside the profile location as backup location!"},
      {root + "Default/", "You cannot select a folder inside the profile location as backup location!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target.toStdString());
    dialogs.ExpectFolder(c.target);
    dialogs.ExpectMsgBox(c.message);
    QTest::mouseClick(&form->picBackup, Qt::LeftButton);
    EXPECT_TRUE(dialogs.AllUsed());
  }
  EXPECT_EQ(QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 2);
}

// The picker suggests the desktop folder; a home without one opens the
// picker on the home folder, with no missing "Desktop" typed in for Choose
// to refuse.
TEST_F(BackupStartTest, ThePickerOpensOnAFolderThatExists) {
  const QByteArray oldHome = qgetenv("HOME");
  const QString home = TempFolder() + "home";
  QDir().mkpath(home);
  qputenv("HOME", home.toUtf8());
  QString opened, typed, instruction;
  {
    testing_support::RealFolderPicker picker(dialogs, [&](QFileDialog& box) {
      opened = box.directory().absolutePath();
      typed = testing_support::TypedFolder(box).text();
      if (const auto* text = box.findChild<QLabel*>("instruction"); text && text->isVisible()) instruction = text->text();
      box.reject();
    });
    QTest::mouseClick(&form->picBackup, Qt::LeftButton);
    EXPECT_EQ(picker.Shown(), 1);
  }
  qputenv("HOME", oldHome);
  EXPECT_EQ(opened, home);
  EXPECT_EQ(typed, "");
  EXPECT_EQ(instruction, "Select where you want to save a backup of your profiles.");
}

// A backup folder typed into the picker that is not there yet is made when
// the DJ chooses it, as the picker's title offers, and takes the backup.
TEST_F(BackupStartTest, AFolderTypedIntoThePickerIsMadeAndTakesTheBackup) {
  const QString typed = TempFolder() + "gigs/backups";
  testing_support::RealFolderPicker picker(dialogs, [&](QFileDialog& box) {
    QLineEdit& path = testing_support::TypedFolder(box);
    path.setFocus();
    QTest::keyClicks(&path, typed);
    QPushButton& choose = testing_support::ChooseButton(box);
    if (choose.isEnabled()) QTest::mouseClick(&choose, Qt::LeftButton);
    if (box.isVisible()) box.reject();
  });
  dialogs.ExpectMsgBox("This will begin backup\n\nFrom: \t" + root + "\nTo: \t" + typed + "/", platform::vbOK);
  QTest::mouseClick(&form->picBackup, Qt::LeftButton);
  EXPECT_EQ(picker.Shown(), 1);
  EXPECT_TRUE(dialogs.AllUsed());
  EXPECT_EQ(ReadFile(typed + "/profiles.vlm"), ReadFile(root + "profiles.vlm"));
}

TEST_F(BackupStartTest, AConfirmedBackupRunsInItsWindow) {
  dialogs.ExpectFolder(target + "/");
  dialogs.ExpectMsgBox("This will begin backup\n\nFrom: \t" + root + "\nTo: \t" + target + "/", platform::vbOK);
  QTest::mouseClick(&form->picBackup, Qt::LeftButton);
  EXPECT_TRUE(dialogs.AllUsed());
  EXPECT_EQ(ReadFile(target + "/profiles.vlm"), ReadFile(root + "profiles.vlm"));
}

}  // namespace
