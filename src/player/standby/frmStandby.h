// The stand-by window: a small borderless window that takes the main
// window's place on demand (the Standby button) and hands it back (the arrow
// in its middle). It shows both decks' titles, LED times and progress lines,
// and below them the ticker's message; its caption, which the task bar
// shows, scrolls the title of the one deck that plays.
//
// It computes little itself: DoThings copies the decks' displays from the
// main window every 20 ms while it shows; the ticker and the decks' progress
// painters write its message area and progress lines. It is made hidden at
// start-up and lives for the run.
#pragma once
#include <QWidget>

#include "platform/Timer.h"
#include "platform/controls/ControlArray.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "platform/pictures/ImageList.h"

namespace player {
class frmPlayer;
}

namespace player::standby {

class frmStandby : public QWidget {
 public:
  // The window, made hidden on first use (its Form_Load runs then).
  static frmStandby& Instance();
  static bool Loaded();
  // Deletes the window; the next Instance() makes it again.
  static void Unload();
  // The main window it mirrors and returns to; nullptr while there is none.
  static void SetMainWindow(frmPlayer* main);

  void Form_Load();
  // Index 5, the arrow, returns to the main window; the decimal points do nothing.
  void Label1_Click(int Index);
  // The top strip drags the window: a press with any button takes it, each
  // move with a button held brings it along, the release (or a move with
  // no button held, when the release went elsewhere) lets it go.
  void Label2_MouseDown(int Button, int Shift, float X, float Y);
  void Label2_MouseMove(int Button, int Shift, float X, float Y);
  void Label2_MouseUp(int Button, int Shift, float X, float Y);
  // The left button held on the message holds the ticker.
  void lblMessage_MouseDown(int Button, int Shift, float X, float Y);
  void lblMessage_MouseUp(int Button, int Shift, float X, float Y);
  void TimerChange_Timer();
  void TimerScroll_Timer();
  // The mirror of the decks (StandbyMirror.cpp of this folder).
  void DoThings();

  controls::Label* Label2;
  controls::ControlArray<controls::PictureBox> picPlayerStatus{this}, picP1TitleScroll{this}, picP2TitleScroll{this},
      picPlayerTimes{this}, picDigit{this}, picSongProgress{this};
  controls::ControlArray<controls::Label> lblPlayerTitle{this}, Label1{this}, lblTimerTitles{this};
  controls::PictureBox* picMessageHolder;
  controls::PictureBox* picMessage;
  controls::Label* lblMessage;
  pictures::ImageList imgImages{QStringLiteral("frmStandby.imgImages")};
  platform::Timer TimerChange{this};
  platform::Timer TimerScroll{this};

  // Deck 1's and deck 2's title as last taken over, each followed by
  // "    -    "; the caption the scroll made last; the scroll's position
  // (from 1), shared by both decks.
  QString sP1Title, sP2Title, sScrollingTitle;
  int iScrollIndex = 0;

 protected:
  void paintEvent(QPaintEvent*) override;
  // The desktop's close (Alt+F4) takes the DJ back to the main window, as
  // the arrow does: the window lives for the run, and a stand-by window
  // gone with the main window hidden would leave the program running with
  // nothing on screen to reach it.
  void closeEvent(QCloseEvent* event) override;

 private:
  frmStandby();
  void BuildControls();

  // The drag by the top strip: on while a button that took the strip is
  // held; where the window and the pointer (on the screen) were then.
  struct WindowDrag {
    bool on = false;
    QPoint window, pointer;
  };
  WindowDrag drag_;
  // One step of the caption scroll over title variable `title`, whose
  // source is the stand-by title label `source`.
  void ScrollTitle(QString& title, const controls::Label& source);
};

// The main window the stand-by window mirrors, or nullptr.
frmPlayer* MainWindow();

}  // namespace player::standby
