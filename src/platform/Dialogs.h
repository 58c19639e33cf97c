// Every modal question of the program goes through one Dialogs service, so
// that tests can script the answers. The button sets, icons and answer
// numbers are the classic message-box ones the callers compare against.
#pragma once
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {

enum MsgBoxStyle : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
  vbMsgBoxHelpButton = 16384,
};

enum MsgBoxResult : int {
  vbOK = 1,
  vbCancel = 2,
  vbAbort = 3,
  vbRetry = 4,
  vbIgnore = 5,
  vbYes = 6,
  vbNo = 7,
};

// What a folder picker takes: only a folder that exists; also a typed one
// that does not exist yet, for a caller that then asks about making it
// (ExistingOrNew); or also a typed one that the picker makes once the DJ
// chooses it, for a picker that offers to create a folder (ExistingOrMade).
enum class FolderChoice { Existing, ExistingOrNew, ExistingOrMade };

// Thrown by a test's Dialogs when the code under test ends the program, so
// that nothing after the end runs (the real service never returns).
struct ProgramEnded {
  int exitCode;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;

  // A modal message box. `style` is a button set plus an icon plus a default
  // button (MsgBoxStyle). An empty title means the program's name.
  // Returns the answer (MsgBoxResult). With vbMsgBoxHelpButton the box
  // also has a Help button, which answers nothing: it shows the help page
  // `helpFile` names at the place `helpContext` names, in a window of its
  // own while the box stays open (MsgBoxHelp.h).
  virtual int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {},
                     const QString& helpFile = {}, long helpContext = 0) = 0;

  // A modal input box; returns the typed text, or "" when cancelled.
  virtual QString InputBox(const QString& prompt, const QString& title = {},
                           const QString& defaultText = {}) = 0;

  // A folder picker opened on `startFolder` (or, when that is gone, on the
  // nearest folder above it, else the home folder); returns the chosen
  // folder ending in "/", or "" when cancelled. An `instruction`, when
  // given, stands in the picker and tells what the folder is for.
  virtual QString BrowseForFolder(const QString& title, const QString& startFolder,
                                  FolderChoice choice = FolderChoice::Existing, const QString& instruction = {}) = 0;

  // File pickers; `filter` is in Qt's "Text (*.txt)" form. "" when cancelled.
  // The save picker takes an existing file without asking whether to
  // replace it.
  virtual QString OpenFileName(const QString& title, const QString& startFolder,
                               const QString& filter) = 0;
  virtual QString SaveFileName(const QString& title, const QString& startFolder,
                               const QString& filter) = 0;

  // Ends the program at once. Never returns.
  [[noreturn]] virtual void EndProgram(int exitCode = 0) = 0;
};

// The service in use; the Qt one unless a test has put its own in place.
Dialogs& dialogs();
// Puts `d` in place (nullptr restores the Qt one). The caller keeps ownership.
void setDialogs(Dialogs* d);

// Gives `dialog` the program's one dark style (the message, input and file
// boxes of the Qt service): light text on graphite, dark buttons.
void ApplyDialogStyle(QWidget& dialog);

// The program's name, the default title of message boxes.
QString AppTitle();
void setAppTitle(const QString& title);

}  // namespace platform
