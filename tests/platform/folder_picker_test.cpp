// The Qt service's folder picker as the DJ meets it: where it opens, what a
// typed folder that does not exist gives, and naming a new folder.
#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

#include "platform/Dialogs.h"
#include "support/RealFolderPicker.h"
#include "support/VelmoraTest.h"

namespace {

using platform::FolderChoice;
using testing_support::ChooseButton;
using testing_support::TypedFolder;

class FolderPickerTest : public testing_support::VelmoraTest {
 protected:
  // Asks the Qt service for a folder while `act` works on its picker once
  // that shows; `act` must close it. What the picker answered.
  QString Pick(const QString& start, FolderChoice choice, const std::function<void(QFileDialog&)>& act) {
    testing_support::RealFolderPicker real(dialogs, act);
    const QString answer = platform::dialogs().BrowseForFolder("Select Folder.", start, choice);
    EXPECT_EQ(real.Shown(), 1);
    return answer;
  }
};

// A start that is gone opens the nearest folder above it that exists, with
// nothing typed for Choose to refuse; no start, or a name that is no path,
// opens the home folder.
TEST_F(FolderPickerTest, ThePickerOpensOnAFolderThatExists) {
  const QString there = TempFolder() + "Music";
  QDir().mkpath(there);
  const struct {
    QString start, opens;
  } cases[] = {
      {there + "/", there},
      {there + "/Desktop", there},
      {there + "/gone/deeper/", there},
      {"", QDir::homePath()},
      {"My Computer", QDir::homePath()},
  };
  for (const auto& c : cases) {
    QString opened, typed;
    Pick(c.start, FolderChoice::Existing, [&](QFileDialog& picker) {
      opened = picker.directory().absolutePath();
      typed = TypedFolder(picker).text();
      picker.reject();
    });
    EXPECT_EQ(opened, c.opens) << c.start.toStdString();
    EXPECT_EQ(typed, "") << c.start.toStdString();
  }
}

// A caller that asks about making a folder gets a typed folder that does not
// exist yet back, by Choose as by Enter; the picker makes nothing. Any other
// caller's picker keeps Choose greyed for it.
TEST_F(FolderPickerTest, ATypedFolderThatDoesNotExistComesBackOnlyWhereTheCallerAsksAboutIt) {
  const QString start = TempFolder() + "Profiles";
  QDir().mkpath(start);
  const struct {
    FolderChoice choice;
    QString typed;
    bool byEnter;
    QString answer;
  } cases[] = {
      {FolderChoice::ExistingOrNew, start + "/Gigs/Friday", false, start + "/Gigs/Friday/"},
      {FolderChoice::ExistingOrNew, "Saturday", true, start + "/Saturday/"},
      {FolderChoice::Existing, start + "/Gigs/Friday", false, ""},
  };
  for (const auto& c : cases) {
    bool chooseEnabled = false;
    const QString answer = Pick(start, c.choice, [&](QFileDialog& picker) {
      QLineEdit& typed = TypedFolder(picker);
      typed.setFocus();
      QTest::keyClicks(&typed, c.typed);
      chooseEnabled = ChooseButton(picker).isEnabled();
      if (!chooseEnabled) return picker.reject();
      if (c.byEnter) QTest::keyClick(&typed, Qt::Key_Return);
      else QTest::mouseClick(&ChooseButton(picker), Qt::LeftButton);
    });
    EXPECT_EQ(chooseEnabled, !c.answer.isEmpty()) << c.typed.toStdString();
    EXPECT_EQ(answer, c.answer) << c.typed.toStdString();
  }
  EXPECT_EQ(QDir(start).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// A picker that offers to create a folder makes a typed one that is not
// there once the DJ chooses it. One that cannot be made is told in the
// picker, which stays open for another choice.
TEST_F(FolderPickerTest, APickerThatOffersToCreateMakesTheTypedFolderWhenChosen) {
  const QString start = TempFolder() + "Backups";
  QDir().mkpath(start);
  // Longer than a folder's name may be.
  const QString tooLong(300, 'x');
  QStringList told;
  bool stayedOpen = false;
  const QString answer = Pick(start, FolderChoice::ExistingOrMade, [&](QFileDialog& picker) {
    QTimer reader;
    reader.setInterval(10);
    QObject::connect(&reader, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        told << box->text();
        box->accept();
      }
    });
    reader.start();
    QLineEdit& typed = TypedFolder(picker);
    typed.setFocus();
    QTest::keyClicks(&typed, tooLong);
    QTest::mouseClick(&ChooseButton(picker), Qt::LeftButton);
    stayedOpen = picker.isVisible();
    // The keyboard back to the picker, as the desktop gives it once the
    // message has closed.
    picker.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&picker));
    typed.setFocus();
    typed.clear();
    QTest::keyClicks(&typed, "Gigs/Friday");
    QTest::keyClick(&typed, Qt::Key_Return);
    if (picker.isVisible()) picker.reject();
  });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(told.join('\n').toStdString(), ("The folder could not be created:\n\n" + start + "/" + tooLong).toStdString());
  EXPECT_EQ(answer.toStdString(), (start + "/Gigs/Friday/").toStdString());
  EXPECT_TRUE(QFileInfo(start + "/Gigs/Friday").isDir());
  EXPECT_EQ(QDir(start).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"Gigs"});
}

QStringList qtMessages;
void Keep(QtMsgType, const QMessageLogContext&, const QString& message) { qtMessages << message; }

// What the DJ does next, in the same turn of the event loop as the Enter
// that names a new folder (a quick hand, or a player busy with its timers
// that reads both from the window system at once): the name is taken once,
// and Qt has nothing to complain of.
TEST_F(FolderPickerTest, ANewFolderIsNamedOnceWhateverFollowsTheEnterAtOnce) {
  const struct {
    const char* next;
    std::function<void(QFileDialog&, QWidget&)> act;
  } cases[] = {
      {"Enter again", [](QFileDialog&, QWidget& editor) { QTest::keyClick(&editor, Qt::Key_Return); }},
      {"a click in the Directory box",
       [](QFileDialog& picker, QWidget&) { QTest::mouseClick(&TypedFolder(picker), Qt::LeftButton); }},
  };
  for (const auto& c : cases) {
    const QString start = TempFolder() + "Backups " + c.next;
    QDir().mkpath(start);
    qtMessages.clear();
    const QtMessageHandler terminal = qInstallMessageHandler(Keep);
    const QString answer = Pick(start, FolderChoice::Existing, [&](QFileDialog& picker) {
      picker.findChild<QToolButton*>("newFolderButton")->click();
      QWidget* editor = nullptr;
      EXPECT_TRUE(QTest::qWaitFor([&] {
        editor = QApplication::focusWidget();
        return qobject_cast<QLineEdit*>(editor) && editor != &TypedFolder(picker);
      }));
      QTest::keyClicks(editor, "Friday");
      QTest::keyClick(editor, Qt::Key_Return);
      c.act(picker, *editor);
      EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(start + "/Friday").isDir(); }));
      // Whatever Qt had put off until the event loop runs again.
      QApplication::processEvents();
      QTest::mouseClick(&ChooseButton(picker), Qt::LeftButton);
    });
    qInstallMessageHandler(terminal);
    EXPECT_EQ(answer.toStdString(), (start + "/Friday/").toStdString()) << c.next;
    EXPECT_EQ(QDir(start).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"Friday"}) << c.next;
    EXPECT_EQ(qtMessages.filter("does not belong to this view").join("\n").toStdString(), "") << c.next;
  }
}

}  // namespace
