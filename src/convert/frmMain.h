// The converter's one window, "Velmora - Kesmar". At the start it shows one
// button naming the conversion; its click uncovers the panel for the rest of
// the run: the source and destination paths with their file pickers, Go,
// the details of the work (newest line on top) and a progress bar.
#pragma once
#include <QProgressBar>
#include <QWidget>
#include <functional>

#include "platform/controls/CommandButton.h"
#include "platform/controls/ControlArray.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "platform/controls/TextBox.h"
#include "platform/listview/ListView.h"

namespace convert {

class frmMain : public QWidget {
 public:
  frmMain();

  void cmdLumoMP2QXMP_Click();
  void cmdBrowse_Click(int Index);
  void cmdGo_Click();

  // The window has been closed (by the DJ, or for an end signal): a
  // conversion still running stops without making its file.
  bool Closing() const { return bClosing_; }

  // Pauses the work for `ms` milliseconds: the writing waits 2 ms a song,
  // so that its details and progress can be followed.
  std::function<void(int ms)> Pause;

  controls::CommandButton cmdLumoMP2QXMP{this};
  // The panel that covers the window once the button is pressed, and its controls.
  controls::PictureBox picLumo_MP_2_QX_MP{this};
  controls::Label Label1{&picLumo_MP_2_QX_MP}, Label2{&picLumo_MP_2_QX_MP};
  controls::ControlArray<controls::TextBox> txtPath{&picLumo_MP_2_QX_MP};
  controls::ControlArray<controls::CommandButton> cmdBrowse{&picLumo_MP_2_QX_MP};
  controls::CommandButton cmdGo{&picLumo_MP_2_QX_MP};
  controls::TextBox txtDetails{&picLumo_MP_2_QX_MP};
  controls::Control<QProgressBar> progStatus{&picLumo_MP_2_QX_MP};
  // The songs between reading and writing; never shown.
  controls::ListView lvwLumoMostPlayed;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // The file dialog's last file name: what a cancelled dialog gives back.
  QString sDialogFileName_;
  // A conversion runs (it lets events run): a second Go waits for none.
  bool bConverting_ = false;
  bool bClosing_ = false;
};

// The destination the window starts with: MostPlayed.vlm in the home folder.
QString DefaultDestination();

}  // namespace convert
