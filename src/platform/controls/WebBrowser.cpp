/*
 * Restricts a QTextBrowser to one folder of local pages. Navigate fixes the folder from the page
 * it is given. Pages, pictures and followed links all pass through LocalPage, which resolves each
 * address against the page on show and yields a canonical path only inside that folder. Focus
 * changes reach GotFocus and LostFocus after the base class has handled them.
 */
#include "platform/controls/WebBrowser.h"

#include <QFileInfo>

namespace controls {

WebBrowser::WebBrowser(QWidget* parent) : Control<QTextBrowser>(parent) {
  // Links are followed here, so that none leads out of the pages' folder
  // or to another program.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { FollowLink(url); });
}

void WebBrowser::Navigate(const QString& path) {
  const QFileInfo page(path);
  // A path that is not a file clears the folder, so LocalPage refuses it and the notice below is
  // shown.
  folder_ = page.isFile() ? page.canonicalPath() + QLatin1Char('/') : QString();
  const QString file = LocalPage(QUrl::fromLocalFile(page.absoluteFilePath()));
  if (!file.isEmpty() && page.isReadable()) {
    // Read anew even when it is the page on show: it may have changed.
    const QUrl target = QUrl::fromLocalFile(file);
    if (source() == target) reload();
    else setSource(target);
    return;
  }
  setSource(QUrl());
  setPlainText(QStringLiteral("This page cannot be displayed.\n\n") + path);
}

QString WebBrowser::LocalPage(const QUrl& url) const {
  if (folder_.isEmpty()) return {};
  const QUrl full = source().isValid() ? source().resolved(url) : url;
  if (!full.isLocalFile()) return {};
  const QString file = QFileInfo(full.toLocalFile()).canonicalFilePath();  // "" when missing
  // Canonical paths undo ".." and symbolic links before the prefix test, and the folder's trailing
  // slash keeps a sibling folder such as "pages2" from matching "pages".
  if (file.isEmpty() || !file.startsWith(folder_) || !QFileInfo(file).isFile()) return {};
  return file;
}

QVariant WebBrowser::loadResource(int type, const QUrl& name) {
  const QString file = LocalPage(name);
  if (file.isEmpty()) return {};
  return QTextBrowser::loadResource(type, QUrl::fromLocalFile(file));
}

void WebBrowser::FollowLink(const QUrl& url) {
  if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
    scrollToAnchor(url.fragment());
    return;
  }
  const QString file = LocalPage(url);
  if (file.isEmpty()) return;
  QUrl target = QUrl::fromLocalFile(file);
  target.setFragment(url.fragment());
  setSource(target);
}

void WebBrowser::focusInEvent(QFocusEvent* event) {
  QTextBrowser::focusInEvent(event);
  if (GotFocus) GotFocus();
}

void WebBrowser::focusOutEvent(QFocusEvent* event) {
  QTextBrowser::focusOutEvent(event);
  if (LostFocus) LostFocus();
}

}  // namespace controls
