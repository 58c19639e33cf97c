/*
 * Answers each dialog question from a queue of expectations that the test pushes in order. Each
 * question is first logged in asked_, then matched by take against the front of the queue. A match
 * consumes that entry; a mismatch records a non-fatal test failure. Message boxes and input boxes
 * match on a substring of their prompt, while folder, open and save questions carry no match text.
 * A question that fails still gets an answer: vbCancel for a message box, an empty string for the
 * rest.
 */
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace testing_support {

void ScriptedDialogs::ExpectMsgBox(const QString& textPart, int answer) {
  // The answer goes in number; text stays empty.
  script_.push_back({Kind::MsgBox, textPart, answer, {}});
}
void ScriptedDialogs::ExpectInputBox(const QString& promptPart, const QString& typed) {
  script_.push_back({Kind::Input, promptPart, 0, typed});
}
// File and folder expectations carry no match text, so the question's kind and the order of the
// queue pick the answer.
void ScriptedDialogs::ExpectFolder(const QString& folder) { script_.push_back({Kind::Folder, {}, 0, folder}); }
void ScriptedDialogs::ExpectOpenFile(const QString& path) { script_.push_back({Kind::OpenFile, {}, 0, path}); }
void ScriptedDialogs::ExpectSaveFile(const QString& path) { script_.push_back({Kind::SaveFile, {}, 0, path}); }

std::optional<ScriptedDialogs::Answer> ScriptedDialogs::take(Kind kind, const QString& text) {
  // Only the front entry can answer. For example, with MsgBox "Save" and then Input "Name"
  // scripted, an input box asked first fails and both entries stay queued, so AllUsed is still
  // false at teardown.
  if (script_.empty() || script_.front().kind != kind || !text.contains(script_.front().match)) {
    // ADD_FAILURE does not stop the test, so the code under test carries on with the fallback
    // answer.
    ADD_FAILURE() << "Unexpected question: " << text.toStdString()
                  << (script_.empty() ? " (nothing scripted)"
                                      : " (scripted next: " + script_.front().match.toStdString() + ")");
    return std::nullopt;
  }
  Answer a = script_.front();
  script_.pop_front();
  return a;
}

int ScriptedDialogs::MsgBox(const QString& prompt, int style, const QString& title, const QString& helpFile,
                            long helpContext) {
  asked_ << "MsgBox: " + prompt;
  // The full call is recorded even when the script rejects it.
  boxes_.push_back({prompt, style, title, helpFile, helpContext});
  auto a = take(Kind::MsgBox, prompt);
  return a ? a->number : platform::vbCancel;
}

QString ScriptedDialogs::InputBox(const QString& prompt, const QString&, const QString&) {
  asked_ << "InputBox: " + prompt;
  auto a = take(Kind::Input, prompt);
  return a ? a->text : QString();
}

QString ScriptedDialogs::BrowseForFolder(const QString& title, const QString&, platform::FolderChoice choice,
                                         const QString& instruction) {
  asked_ << "Folder: " + title;
  // The choice and instruction are stored before take, so they describe even an unexpected folder
  // question.
  lastFolderChoice_ = choice;
  lastFolderInstruction_ = instruction;
  auto a = take(Kind::Folder, QString());
  return a ? a->text : QString();
}

QString ScriptedDialogs::OpenFileName(const QString& title, const QString&, const QString&) {
  asked_ << "OpenFile: " + title;
  auto a = take(Kind::OpenFile, QString());
  return a ? a->text : QString();
}

QString ScriptedDialogs::SaveFileName(const QString& title, const QString&, const QString&) {
  asked_ << "SaveFile: " + title;
  auto a = take(Kind::SaveFile, QString());
  return a ? a->text : QString();
}

void ScriptedDialogs::EndProgram(int exitCode) {
  asked_ << QStringLiteral("EndProgram");
  // Throwing satisfies [[noreturn]] and leaves the test process running. No scripted entry is
  // needed or used here.
  throw platform::ProgramEnded{exitCode};
}

}  // namespace testing_support
