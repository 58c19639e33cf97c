// A Dialogs service whose answers a test scripts in advance. A question the
// script did not expect fails the test (and gets a harmless answer).
#pragma once
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

#include "platform/Dialogs.h"

namespace testing_support {

class ScriptedDialogs final : public platform::Dialogs {
 public:
  // The next message box whose text contains `textPart` is answered `answer`.
  void ExpectMsgBox(const QString& textPart, int answer = platform::vbOK);
  void ExpectInputBox(const QString& promptPart, const QString& typed);
  void ExpectFolder(const QString& folder);
  void ExpectOpenFile(const QString& path);
  void ExpectSaveFile(const QString& path);

  // Every question asked so far, in order: the message box texts, prompts
  // and titles, as "kind: text".
  const QStringList& Asked() const { return asked_; }
  // The full record of each message box: text, style, title and help.
  struct Box {
    QString text;
    int style;
    QString title;
    QString helpFile;
    long helpContext;
  };
  const std::vector<Box>& Boxes() const { return boxes_; }
  // Whether every scripted answer was used.
  bool AllUsed() const { return script_.empty(); }
  // What the last folder picker was asked to take.
  platform::FolderChoice LastFolderChoice() const { return lastFolderChoice_; }
  const QString& LastFolderInstruction() const { return lastFolderInstruction_; }

  int MsgBox(const QString& prompt, int style, const QString& title, const QString& helpFile,
             long helpContext) override;
  QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
  QString BrowseForFolder(const QString& title, const QString& startFolder, platform::FolderChoice choice,
                          const QString& instruction) override;
  QString OpenFileName(const QString& title, const QString& startFolder, const QString& filter) override;
  QString SaveFileName(const QString& title, const QString& startFolder, const QString& filter) override;
  [[noreturn]] void EndProgram(int exitCode) override;

 private:
  enum class Kind { MsgBox, Input, Folder, OpenFile, SaveFile };
  struct Answer {
    Kind kind;
    QString match;
    int number = 0;
    QString text;
  };
  std::optional<Answer> take(Kind kind, const QString& text);

  std::deque<Answer> script_;
  QStringList asked_;
  std::vector<Box> boxes_;
  platform::FolderChoice lastFolderChoice_ = platform::FolderChoice::Existing;
  QString lastFolderInstruction_;
};

}  // namespace testing_support
