// The Qt service's own folder picker, driven by a test. While one is in
// place, every other question goes to the test's scripted dialogs; a folder
// question opens the real picker, on which `act` works once it shows (and
// which `act` must close).
#pragma once
#include <QString>
#include <functional>

#include "platform/Dialogs.h"

class QFileDialog;
class QLineEdit;
class QPushButton;

namespace testing_support {

class ScriptedDialogs;

class RealFolderPicker final : public platform::Dialogs {
 public:
  RealFolderPicker(ScriptedDialogs& scripted, std::function<void(QFileDialog&)> act);
  // Puts the scripted dialogs back.
  ~RealFolderPicker() override;
  RealFolderPicker(const RealFolderPicker&) = delete;
  RealFolderPicker& operator=(const RealFolderPicker&) = delete;

  // How many pickers `act` worked on.
  int Shown() const { return shown_; }

  int MsgBox(const QString& prompt, int style, const QString& title, const QString& helpFile,
             long helpContext) override;
  QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
  QString BrowseForFolder(const QString& title, const QString& startFolder, platform::FolderChoice choice,
                          const QString& instruction) override;
  QString OpenFileName(const QString& title, const QString& startFolder, const QString& filter) override;
  QString SaveFileName(const QString& title, const QString& startFolder, const QString& filter) override;
  [[noreturn]] void EndProgram(int exitCode) override;

 private:
  ScriptedDialogs& scripted_;
  std::function<void(QFileDialog&)> act_;
  int shown_ = 0;
};

// The picker's box for a typed folder, and its Choose button.
QLineEdit& TypedFolder(QFileDialog& picker);
QPushButton& ChooseButton(QFileDialog& picker);

}  // namespace testing_support
