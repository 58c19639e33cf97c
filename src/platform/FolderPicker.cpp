#include "platform/FolderPicker.h"

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace platform {
namespace {

bool IsEnter(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent&>(event).key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Qt's item views take the name typed for a new folder only when the event
// loop runs again after Enter. Whatever closes the name's editor before that
// (Enter again, a click elsewhere, a message taking the focus: the window
// system hands a busy player such events together) leaves that late commit
// with an editor the view no longer has, and Qt prints "commitData called
// with an editor that does not belong to this view". The name is taken at
// the Enter itself, so nothing is left to come late; the editor is plain
// text, with no input of its own to settle first.
class NameAtEnterDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    auto* editor = qobject_cast<QWidget*>(object);
    if (!editor || !IsEnter(*event)) return QStyledItemDelegate::eventFilter(object, event);
    emit commitData(editor);
    emit closeEditor(editor, SubmitModelCache);
    return true;
  }
};

}  // namespace

QString ExistingFolderFor(const QString& start) {
  if (start.isEmpty() || QDir::isRelativePath(start)) return QDir::homePath();
  QString at = QDir::cleanPath(start);
  while (!QFileInfo(at).isDir()) {
    const QString up = QFileInfo(at).path();
    if (up == at) return QDir::homePath();
    at = up;
  }
  return at;
}

FolderPicker::FolderPicker(const QString& title, const QString& startFolder, FolderChoice choice,
                           const QString& instruction)
    // A start that does not exist would open elsewhere with its last name
    // typed in, which Choose then refuses.
    : QFileDialog(nullptr, title, ExistingFolderFor(startFolder)), choice_(choice) {
  ApplyDialogStyle(*this);
  setAcceptMode(AcceptOpen);
  setFileMode(Directory);
  setOption(ShowDirsOnly);
  // The parts below are Qt's own picker's; the desktop's picker, where it
  // has one, has neither.
  for (QAbstractItemView* view : findChildren<QAbstractItemView*>())
    if (qobject_cast<QFileSystemModel*>(view->model())) view->setItemDelegate(new NameAtEnterDelegate(view));
  if (auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))) {
    choose_ = buttons->button(QDialogButtonBox::Open);
    if (choose_) choose_->installEventFilter(this);
  }
  // The instruction stands under everything else, across the whole picker.
  auto* grid = qobject_cast<QGridLayout*>(layout());
  if (!instruction.isEmpty() && grid) {
    auto* text = new QLabel(instruction, this);
    text->setObjectName(QStringLiteral("instruction"));
    text->setWordWrap(true);
    grid->addWidget(text, grid->rowCount(), 0, 1, grid->columnCount());
  }
}

QString FolderPicker::Pick() {
  if (exec() != QDialog::Accepted || selectedFiles().isEmpty()) return {};
  const QString chosen = QDir::cleanPath(selectedFiles().constFirst());
  return chosen.endsWith('/') ? chosen : chosen + '/';
}

bool FolderPicker::typedNewFolder() const {
  if (choice_ == FolderChoice::Existing) return false;
  // With nothing typed or selected, the folder shown, which exists.
  const QStringList chosen = selectedFiles();
  return chosen.size() == 1 && !QFileInfo::exists(chosen.constFirst());
}

void FolderPicker::accept() {
  if (!typedNewFolder()) return QFileDialog::accept();
  // Qt's picker would answer "Directory not found": the caller asks about
  // the folder instead, or the picker makes it, as its title offers.
  if (choice_ == FolderChoice::ExistingOrMade && !makeTypedFolder()) return;
  QDialog::accept();
}

bool FolderPicker::makeTypedFolder() {
  const QString folder = QDir::cleanPath(selectedFiles().constFirst());
  if (QDir().mkpath(folder)) return true;
  QMessageBox refused(QMessageBox::Warning, windowTitle(),
                      tr("The folder could not be created:\n\n%1").arg(QDir::toNativeSeparators(folder)),
                      QMessageBox::Ok, this);
  ApplyDialogStyle(refused);
  refused.exec();
  return false;
}

bool FolderPicker::eventFilter(QObject* watched, QEvent* event) {
  // Qt's picker greys Choose out while the typed folder does not exist.
  if (watched == choose_ && event->type() == QEvent::EnabledChange && !choose_->isEnabled() && typedNewFolder())
    choose_->setEnabled(true);
  return QFileDialog::eventFilter(watched, event);
}

}  // namespace platform
