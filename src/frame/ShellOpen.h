// Opening a document or a web address with the desktop's program for it.
#pragma once
#include <QString>
#include <QUrl>
#include <functional>

namespace modShellExecute {

// Opens `target` (a web address, or a file's full path). Returns the shell's
// code: above 32 when it was handed on, 2 for an empty target (nothing is
// opened), 31 when no program took it.
int ShellOpen(const QString& target);

// What actually opens a URL (QDesktopServices::openUrl); tests put their own
// in place so that no browser starts. An empty function restores the real one.
using UrlOpener = std::function<bool(const QUrl&)>;
void setUrlOpener(UrlOpener opener);

}  // namespace modShellExecute
