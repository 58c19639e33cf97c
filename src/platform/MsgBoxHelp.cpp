#include "platform/MsgBoxHelp.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/controls/WebBrowser.h"

namespace platform {

QString HelpFolder() { return ProgramFolder() + QStringLiteral("documentation/"); }

QString HelpPage(const QString& helpFile) {
  const qsizetype folderEnd = std::max(helpFile.lastIndexOf(QLatin1Char('/')), helpFile.lastIndexOf(QLatin1Char('\\')));
  const QString name = helpFile.mid(folderEnd + 1);
  if (!name.isEmpty() && name != u"." && name != u".." && QFileInfo(HelpFolder() + name).isFile())
    return HelpFolder() + name;
  return HelpFolder() + QStringLiteral("index.htm");
}

void AddHelpButton(QMessageBox& box, const QString& helpFile, long helpContext) {
  QPushButton* help = box.addButton(QMessageBox::Help);
  // A message box takes a click on any of its buttons as the answer and
  // closes; Help answers nothing, so its click goes to the help alone.
  QObject::disconnect(help, &QAbstractButton::clicked, nullptr, nullptr);
  QObject::connect(help, &QAbstractButton::clicked, &box, [&box, helpFile, helpContext] {
    auto* window = box.findChild<MsgBoxHelp*>();
    if (!window) window = new MsgBoxHelp(box);
    window->Show(helpFile, helpContext);
  });
}

// A window of its own that the box owns: the box's modality leaves such a
// window free to scroll and follow links while the question waits.
MsgBoxHelp::MsgBoxHelp(QWidget& box) : QDialog(&box), browser_(new controls::WebBrowser(this)) {
  ApplyDialogStyle(*this);
  // Links in the style's accent: the pages name no colours, and the
  // toolkit's blue is lost on the dark ground.
  browser_->document()->setDefaultStyleSheet(QStringLiteral("a { color: #2ec4ff; }"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  resize(640, 480);
}

void MsgBoxHelp::Show(const QString& helpFile, long helpContext) {
  browser_->Navigate(HelpPage(helpFile));
  // A window not yet shown scrolls there once it shows.
  if (helpContext != 0) browser_->scrollToAnchor(QString::number(helpContext));
  setWindowTitle(browser_->documentTitle().isEmpty() ? AppTitle() : browser_->documentTitle());
  show();
  raise();
  activateWindow();
  browser_->setFocus();  // the keys scroll the page
}

}  // namespace platform
