#include "platform/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>

namespace platform {
namespace {

QString appTitle = QStringLiteral("Velmora - QX");

struct Button {
  QMessageBox::StandardButton qt;
  int answer;
};

QList<Button> buttonsOf(int set) {
  switch (set) {
    case vbOKCancel: return {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}};
    case vbAbortRetryIgnore:
      return {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
    case vbYesNoCancel:
      return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
    case vbYesNo: return {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}};
    case vbRetryCancel: return {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}};
    default: return {{QMessageBox::Ok, vbOK}};
  }
}

QMessageBox::Icon iconOf(int icon) {
  switch (icon) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The cancel answer of a button set: what closing the box gives.
int cancelAnswerOf(int set) {
  switch (set) {
    case vbOKCancel: case vbYesNoCancel: case vbRetryCancel: return vbCancel;
    case vbAbortRetryIgnore: return vbAbort;
    case vbYesNo: return vbNo;
    default: return vbOK;
  }
}

class QtDialogs final : public Dialogs {
 public:
  int MsgBox(const QString& prompt, int style, const QString& title) override {
    QMessageBox box(iconOf(style & 0x70), title.isEmpty() ? appTitle : title, prompt);
    box.setTextFormat(Qt::PlainText);
    const QList<Button> buttons = buttonsOf(style & 0x7);
    const int defaultIndex = (style >> 8) & 0x3;
    for (int i = 0; i < buttons.size(); ++i) {
      QPushButton* b = box.addButton(buttons[i].qt);
      if (i == defaultIndex) box.setDefaultButton(b);
    }
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const Button& b : buttons)
      if (b.qt == pressed) return b.answer;
    return cancelAnswerOf(style & 0x7);
  }

  QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override {
    bool ok = false;
    QString text = QInputDialog::getText(nullptr, title.isEmpty() ? appTitle : title, prompt,
                                         QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
  }

  QString BrowseForFolder(const QString& title, const QString& startFolder) override {
    QString dir = QFileDialog::getExistingDirectory(nullptr, title, startFolder);
    if (dir.isEmpty()) return {};
    return dir.endsWith('/') ? dir : dir + '/';
  }

  QString OpenFileName(const QString& title, const QString& startFolder, const QString& filter) override {
    return QFileDialog::getOpenFileName(nullptr, title, startFolder, filter);
  }

  QString SaveFileName(const QString& title, const QString& startFolder, const QString& filter) override {
    return QFileDialog::getSaveFileName(nullptr, title, startFolder, filter);
  }

  [[noreturn]] void EndProgram(int exitCode) override { std::exit(exitCode); }
};

QtDialogs qtDialogs;
Dialogs* current = nullptr;

}  // namespace

Dialogs& dialogs() { return current ? *current : qtDialogs; }
void setDialogs(Dialogs* d) { current = d; }

QString AppTitle() { return appTitle; }
void setAppTitle(const QString& title) { appTitle = title; }

}  // namespace platform
