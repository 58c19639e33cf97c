/*
 * Wraps the platform folder dialog. The start path is trimmed and checked before the dialog opens,
 * and the answer is cut at any NUL character and given a trailing slash.
 */
#include "frame/utilities/modBrowseForFolder.h"

#include <QFileInfo>

#include "platform/Dialogs.h"
#include "platform/ProgramState.h"
#include "platform/VbError.h"

namespace modBrowseForFolder {

QString sStartFolder;

namespace {
// Runs during static initialisation, so that a program-state reset also clears the remembered
// start folder.
const bool registered = platform::OnResetProgramState([] { sStartFolder.clear(); });
}

QString BrowseForFolder(QWidget*, const QString& start, const QString& title, int, platform::FolderChoice choice) {
  try {
    sStartFolder = start;
    QString open = start;
    // A lone "/" keeps its slash. Any other trailing slash is dropped, and the path is then cut to
    // 260 characters before the folder test.
    if (open.size() > 1 && open.endsWith('/')) open.chop(1);
    open = open.left(260);
    if (!QFileInfo(open).isDir()) open.clear();
    QString chosen = platform::dialogs().BrowseForFolder(title, open, choice);
    const int zero = chosen.indexOf(QChar(0));
    if (zero >= 0) chosen.truncate(zero);
    if (chosen.isEmpty()) return {};
    return chosen.endsWith('/') ? chosen : chosen + '/';
  } catch (const platform::VbError& e) {
    platform::dialogs().MsgBox(e.Description, platform::vbOKOnly + platform::vbExclamation);
  } catch (const std::exception& e) {
    platform::dialogs().MsgBox(QString::fromLocal8Bit(e.what()), platform::vbOKOnly + platform::vbExclamation);
  }
  return {};
}

}  // namespace modBrowseForFolder
