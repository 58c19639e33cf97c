// The loading window: the splash that the start-up, the main window's load
// and the power-down write their progress into. Borderless and black, its
// picture centred on the screen.
#pragma once
#include <QWidget>

#include "platform/controls/CommandButton.h"
#include "platform/controls/ControlArray.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "platform/pictures/ImageList.h"

namespace frame {

class frmLoading : public QWidget {
 public:
  // The window, made on first use (its Form_Load runs then).
  static frmLoading& Instance();
  // Whether the window exists now (the main window's load unloads it).
  static bool Loaded();
  // Closes and deletes the window; the next Instance() makes it again.
  static void Unload();

  // Shows picture `number` of imgPics (1 start-up, 2 power-down) in Picture1.
  void ShowPicture(int number);
  void show();

  void Form_Load();
  void Form_Resize();
  void cmdCancelShutdown_Click();

  pictures::ImageList imgPics{QStringLiteral("frmLoading.imgPics")};
  controls::PictureBox* Picture1;
  controls::Label* lblLoadStatus;
  controls::Label* lblVersion;
  controls::Label* lblProfile;
  controls::CommandButton* cmdCancelShutdown;
  controls::PictureBox& picLoadProg(int index) { return picLoadProg_(index); }

 protected:
  void resizeEvent(QResizeEvent*) override { Form_Resize(); }
  // The desktop's close (Alt+F4) is refused: the window only reports a
  // start-up or a power-down on its way, which goes on whatever is done to
  // it, and hidden it would leave a black screen with no word of what
  // happens. The PC's shut-down wait takes the close as its Cancel.
  void closeEvent(QCloseEvent* event) override;

 private:
  frmLoading();
  void drawHeading(int number);
  controls::ControlArray<controls::PictureBox> picLoadProg_;
};

}  // namespace frame
