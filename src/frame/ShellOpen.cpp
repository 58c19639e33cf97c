/*
 * Opens a target through QDesktopServices, or through the opener a test set with setUrlOpener;
 * resetting the program state clears that opener.
 */
#include "frame/ShellOpen.h"

#include <QDesktopServices>
#include <QDir>

#include "platform/ProgramState.h"

namespace modShellExecute {
namespace {

UrlOpener opener;

const bool registered = platform::OnResetProgramState([] { opener = nullptr; });

constexpr int kOpened = 33;
constexpr int kFileNotFound = 2;
constexpr int kNoAssociation = 31;

}  // namespace

int ShellOpen(const QString& target) {
  const QString t = target.trimmed();
  if (t.isEmpty()) return kFileNotFound;
  // An absolute path becomes a file URL directly; anything else is left for QUrl::fromUserInput to
  // interpret.
  const QUrl url = QDir::isAbsolutePath(t) ? QUrl::fromLocalFile(t) : QUrl::fromUserInput(t);
  const bool opened = opener ? opener(url) : QDesktopServices::openUrl(url);
  return opened ? kOpened : kNoAssociation;
}

void setUrlOpener(UrlOpener newOpener) { opener = std::move(newOpener); }

}  // namespace modShellExecute
