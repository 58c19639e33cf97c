#include "platform/Dialogs.h"

#include "platform/DialogInk.h"
#include "platform/FolderPicker.h"
#include "platform/MsgBoxHelp.h"
#include "platform/TypeAheadGuard.h"
#include "platform/controls/VbColor.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPalette>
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
  int MsgBox(const QString& prompt, int style, const QString& title, const QString& helpFile,
             long helpContext) override {
    QMessageBox box(iconOf(style & 0x70), title.isEmpty() ? appTitle : title, prompt);
    ApplyDialogStyle(box);
    box.setTextFormat(Qt::PlainText);
    const QList<Button> buttons = buttonsOf(style & 0x7);
    const int defaultIndex = (style >> 8) & 0x3;
    for (int i = 0; i < buttons.size(); ++i) {
      QPushButton* b = box.addButton(buttons[i].qt);
      if (i == defaultIndex) box.setDefaultButton(b);
    }
    if (style & vbMsgBoxHelpButton) AddHelpButton(box, helpFile, helpContext);
    const TypeAheadGuard onlyItsOwnInput(box);
    box.exec();
    const auto pressed = box.standardButton(box.clickedButton());
    for (const Button& b : buttons)
      if (b.qt == pressed) return b.answer;
    return cancelAnswerOf(style & 0x7);
  }

  QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override {
    QInputDialog box;
    ApplyDialogStyle(box);
    box.setWindowTitle(title.isEmpty() ? appTitle : title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
  }

  QString BrowseForFolder(const QString& title, const QString& startFolder, FolderChoice choice,
                          const QString& instruction) override {
    return FolderPicker(title, startFolder, choice, instruction).Pick();
  }

  QString OpenFileName(const QString& title, const QString& startFolder, const QString& filter) override {
    return pick(title, startFolder, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
  }

  QString SaveFileName(const QString& title, const QString& startFolder, const QString& filter) override {
    return pick(title, startFolder, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile);
  }

  [[noreturn]] void EndProgram(int exitCode) override { std::exit(exitCode); }

 private:
  // A file picker in the program's style; the desktop's own
  // picker, where it has one, keeps the desktop's look.
  static QString pick(const QString& title, const QString& startFolder, const QString& filter,
                      QFileDialog::AcceptMode accept, QFileDialog::FileMode mode) {
    QFileDialog box(nullptr, title, startFolder, filter);
    ApplyDialogStyle(box);
    box.setAcceptMode(accept);
    box.setFileMode(mode);
    // A save picker asks nothing of a file that exists: what choosing one
    // means is its caller's to say (the converter refuses it at Go, after
    // a "replace?" here would have been answered Yes in vain).
    if (accept == QFileDialog::AcceptSave) box.setOption(QFileDialog::DontConfirmOverwrite);
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return {};
    return box.selectedFiles().constFirst();
  }
};

QtDialogs qtDialogs;
Dialogs* current = nullptr;

}  // namespace

void ApplyDialogStyle(QWidget& dialog) {
  QPalette dark = dialog.palette();
  const QColor panel = controls::ToQColor(kDialogGround), well(0x0e, 0x0f, 0x11), face(0x3b, 0x3e, 0x44);
  const QColor ink = controls::ToQColor(kDialogInk), dim(0x8a, 0x8f, 0x96), accent(0x2e, 0xc4, 0xff);
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    dark.setColor(group, QPalette::Window, panel);
    dark.setColor(group, QPalette::WindowText, ink);
    dark.setColor(group, QPalette::Base, well);
    dark.setColor(group, QPalette::AlternateBase, panel);
    dark.setColor(group, QPalette::Text, ink);
    dark.setColor(group, QPalette::Button, face);
    dark.setColor(group, QPalette::ButtonText, ink);
    dark.setColor(group, QPalette::Highlight, accent);
    dark.setColor(group, QPalette::HighlightedText, Qt::black);
    dark.setColor(group, QPalette::ToolTipBase, well);
    dark.setColor(group, QPalette::ToolTipText, ink);
    dark.setColor(group, QPalette::PlaceholderText, dim);
  }
  for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    dark.setColor(QPalette::Disabled, role, dim);
  dark.setColor(QPalette::Disabled, QPalette::Window, panel);
  dark.setColor(QPalette::Disabled, QPalette::Base, well);
  dark.setColor(QPalette::Disabled, QPalette::Button, face);
  dialog.setPalette(dark);
  // A style sheet otherwise gives every child the application's palette,
  // the desktop's, whose dark text is unreadable on the dark panel (and
  // whose light combo boxes would carry the sheet's light text): with
  // propagation the children keep the dialog's palette.
  QApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
  // The palette alone leaves the look to the desktop's style, which may
  // draw its own light buttons: the sheet keeps them dark everywhere. A
  // child made after the palette was set (an input box's prompt, a picker's
  // completion list) does not inherit it: the sheet gives every text its
  // light colour and every list its dark ground, and a box that the dialog
  // opens by itself (a picker's warning) the dark ground under that text.
  dialog.setStyleSheet(QStringLiteral(
      "QWidget { color: #e8eaed; }"
      "QDialog { background: #25272b; }"
      "QWidget:disabled { color: #8a8f96; }"
      "QAbstractItemView { background: #0e0f11; selection-background-color: #2ec4ff; selection-color: black; }"
      "QPushButton { color: #e8eaed; background: #3b3e44; border: 1px solid #0e0f11; border-radius: 3px;"
      " padding: 4px 14px; min-width: 64px; }"
      "QPushButton:default { border-color: #2ec4ff; }"
      "QPushButton:focus { border-color: #2ec4ff; }"
      "QPushButton:pressed { background: #1c1e21; color: #2ec4ff; }"
      "QLineEdit { color: #e8eaed; background: #0e0f11; border: 1px solid #3b3e44; padding: 3px;"
      " selection-background-color: #2ec4ff; selection-color: black; }"
      // The style's own ring of an option is a shade of the panel, lost on
      // it: a light ring (over 4:1 on the panel) around a dark well, and
      // the accent's dot for the chosen option.
      "QRadioButton::indicator { width: 12px; height: 12px; border: 2px solid #8a8f96; border-radius: 8px;"
      " background: #0e0f11; }"
      "QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5,"
      " fx: 0.5, fy: 0.5, stop: 0 #2ec4ff, stop: 0.55 #2ec4ff, stop: 0.65 #0e0f11, stop: 1 #0e0f11); }"
      "QRadioButton::indicator:focus { border-color: #2ec4ff; }"));
}

Dialogs& dialogs() { return current ? *current : qtDialogs; }
void setDialogs(Dialogs* d) { current = d; }

QString AppTitle() { return appTitle; }
void setAppTitle(const QString& title) { appTitle = title; }

}  // namespace platform
