/*
 * Installs itself as the program-wide dialogs service for its lifetime and passes message boxes,
 * input boxes, file names and program end to the test's scripted dialogs. A folder question
 * instead opens the platform's real picker. While that question is open, a 10 ms timer looks for
 * the active modal file dialog, gives it the keyboard and hands it to the test's callback once,
 * counting it in shown_. The destructor puts the scripted dialogs back.
 */
#include "support/RealFolderPicker.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/ScriptedDialogs.h"

namespace testing_support {

RealFolderPicker::RealFolderPicker(ScriptedDialogs& scripted, std::function<void(QFileDialog&)> act)
    : scripted_(scripted), act_(std::move(act)) {
  // The scripted dialogs passed in must outlive this object, because the destructor installs them
  // again.
  platform::setDialogs(this);
}

// This restores scripted_, not whatever service was installed before construction.
RealFolderPicker::~RealFolderPicker() { platform::setDialogs(&scripted_); }

int RealFolderPicker::MsgBox(const QString& prompt, int style, const QString& title, const QString& helpFile,
                             long helpContext) {
  return scripted_.MsgBox(prompt, style, title, helpFile, helpContext);
}

QString RealFolderPicker::InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
  return scripted_.InputBox(prompt, title, defaultText);
}

QString RealFolderPicker::BrowseForFolder(const QString& title, const QString& startFolder,
                                          platform::FolderChoice choice, const QString& instruction) {
  // The flag makes the callback run once per question, even though the timer keeps firing while
  // the picker stays open.
  bool acted = false;
  // The timer lives on this stack frame. Its ticks arrive only while the picker's modal loop runs
  // events, and they stop when this method returns.
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* picker = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    // Ticks that come before the picker shows, or while another kind of modal widget is in front,
    // do nothing.
    if (!picker || acted) return;
    acted = true;
    ++shown_;
    // As the DJ meets it: the picker holds the keyboard. A picker without it
    // writes its list's selection over what is typed into it.
    picker->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(picker)) << "the picker never held the keyboard";
    act_(*picker);
  });
  look.start();
  // Clearing the installed service lets dialogs() reach the real picker below, instead of calling
  // back into this method.
  platform::setDialogs(nullptr);
  const QString answer = platform::dialogs().BrowseForFolder(title, startFolder, choice, instruction);
  platform::setDialogs(this);
  return answer;
}

QString RealFolderPicker::OpenFileName(const QString& title, const QString& startFolder, const QString& filter) {
  return scripted_.OpenFileName(title, startFolder, filter);
}

QString RealFolderPicker::SaveFileName(const QString& title, const QString& startFolder, const QString& filter) {
  return scripted_.SaveFileName(title, startFolder, filter);
}

void RealFolderPicker::EndProgram(int exitCode) { scripted_.EndProgram(exitCode); }

// The picker must be Qt's own widget dialog with a child named fileNameEdit, because the lookup
// result is dereferenced without a check.
QLineEdit& TypedFolder(QFileDialog& picker) { return *picker.findChild<QLineEdit*>("fileNameEdit"); }

QPushButton& ChooseButton(QFileDialog& picker) {
  // The accept button is found by its Open role in the buttonBox child, whatever label it shows.
  return *picker.findChild<QDialogButtonBox*>("buttonBox")->button(QDialogButtonBox::Open);
}

}  // namespace testing_support
