// The help behind a message box's Help button: one of the program's own
// help pages, in a window of its own over the box. Asking for help answers
// nothing, so the box stays open; the window goes when the box does.
//
// A help file is a page of the program's help folder ("documentation/" in
// the program folder), named by its file name; a help context is the place
// in that page marked <a name="context">, the context written as a decimal
// number. Help files written as the original platform's paths
// ("C:\Velmora\errors.htm") name the page by their last part.
#pragma once
#include <QDialog>
#include <QString>

class QMessageBox;

namespace controls {
class WebBrowser;
}

namespace platform {

// The program's help folder, ending in "/".
QString HelpFolder();

// The page that `helpFile` names: the page of that name in the help folder,
// whatever folder the name came with, so that no name leads anywhere but to
// a help page. A name that is no page there, or none at all, gives the help's
// start page, "index.htm".
QString HelpPage(const QString& helpFile);

// Gives `box` a Help button that shows the help page `helpFile` names at
// `helpContext` (0: its top) in a window of its own, without answering it.
void AddHelpButton(QMessageBox& box, const QString& helpFile, long helpContext);

// The window the Help button opens, one per box.
class MsgBoxHelp final : public QDialog {
  Q_OBJECT

 public:
  explicit MsgBoxHelp(QWidget& box);

  // Shows the page `helpFile` names, at `helpContext`, and brings the
  // window to the front.
  void Show(const QString& helpFile, long helpContext);

  controls::WebBrowser& Browser() { return *browser_; }

 private:
  controls::WebBrowser* browser_;
};

}  // namespace platform
