// The web-browser control, for the program's own pages: it shows a local
// HTML page and follows its links, and nothing else. Every page, picture
// and style sheet must be a file inside the folder of the page last
// navigated to (or below it); anything else — a web address, a file
// elsewhere — is not loaded, and a link to it does nothing. Nothing in a
// page is run: scripts are never executed, and there is no network.
#pragma once
#include <QTextBrowser>

#include "platform/controls/Control.h"
#include "platform/controls/MouseEvents.h"

namespace controls {

class WebBrowser : public Control<QTextBrowser> {
 public:
  explicit WebBrowser(QWidget* parent = nullptr);

  // Shows the page at `path`; a page that cannot be read shows a short
  // notice that names it instead.
  void Navigate(const QString& path);
  // The page on show ("" before the first Navigate).
  QString LocationURL() const { return source().toLocalFile(); }

  // A page's part (page, picture, style sheet), when it lies in the pages'
  // folder; otherwise nothing.
  QVariant loadResource(int type, const QUrl& name) override;

  ClickHandler GotFocus;
  ClickHandler LostFocus;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The local file `url` names, resolved against the page on show; "" when
  // it names none inside the pages' folder.
  QString LocalPage(const QUrl& url) const;
  void FollowLink(const QUrl& url);

  QString folder_;  // the pages' folder, canonical, ending in "/"
};

}  // namespace controls
