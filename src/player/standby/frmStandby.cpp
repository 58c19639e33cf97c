/*
 * Builds and runs the single stand-by window. Instance makes it on first use: the constructor
 * registers its pictures, lays out its controls and starts both timers, and Form_Load then hides
 * the empty message and centres the window. While it shows, TimerChange calls DoThings every 20 ms
 * and TimerScroll turns one playing deck's title in the caption. The module pointers hold this
 * window and the main window, and each reads as null once its widget is deleted. Leaving goes
 * through Label1_Click(5), which shows the main window and repaints its drawn controls.
 */
#include "player/standby/frmStandby.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "frame/Trap.h"
#include "frame/startup/frmDisplayBack.h"
#include "platform/Events.h"
#include "platform/ProgramState.h"
#include "platform/controls/MouseEvents.h"
#include "platform/controls/Twips.h"
#include "platform/pictures/PictureTable.h"
#include "player/decks/Decks.h"
#include "player/standby/StandbyPictures.h"
#include "player/window/Knobs.h"
#include "player/window/frmPlayer.h"

namespace player::standby {
namespace {

// QPointer clears itself when the window is deleted, which is how Loaded and Instance tell that
// Unload or a reset removed it.
QPointer<frmStandby> instance;
QPointer<frmPlayer> mainWindow;

// Runs at static initialisation; a program-state reset deletes the window, and the next Instance()
// builds it anew.
const bool registered = platform::OnResetProgramState([] { frmStandby::Unload(); });

constexpr long kWhite = 0xffffff, kYellow = 0x00ffff, kLightCyan = 0xffff80;
constexpr long kHighlightText = controls::SystemColor(14);
// Appended to each title before it scrolls, so the caption's wrap shows a gap between the title's
// end and its start.
const QString kTail = QStringLiteral("    -    ");

void Caption(controls::Label& label, const QString& text, const QString& font, double points, bool bold, long colour) {
  label.setBackStyle(controls::vbTransparent);
  label.setFont(font, points, bold);
  label.setForeColor(colour);
  label.setCaption(text);
}

controls::PictureBox& Box(controls::PictureBox& box, long colour, double left, double top, double width,
                          double height) {
  box.setBackColor(colour);
  box.Move(left, top, width, height);
  return box;
}

// A deck plays: it holds a song and its channel is not paused.
bool DeckPlays(frmPlayer& frm, int deck) {
  const QString& song = deck == 1 ? frm.DeckP1.sFilename : frm.DeckP2.sFilename;
  return !song.isEmpty() && decks::IsPlayerPlaying(frm, deck);
}

}  // namespace

frmPlayer* MainWindow() { return mainWindow.data(); }

frmStandby& frmStandby::Instance() {
  if (!instance) {
    instance = new frmStandby;
    instance->Form_Load();
  }
  return *instance;
}

bool frmStandby::Loaded() { return !instance.isNull(); }

void frmStandby::Unload() {
  if (!instance) return;
  // Deleting clears instance, so the next Instance() makes a fresh window and runs Form_Load
  // again.
  instance->hide();
  delete instance.data();
}

void frmStandby::SetMainWindow(frmPlayer* main) { mainWindow = main; }

frmStandby::frmStandby() : QWidget(nullptr, Qt::FramelessWindowHint) {
  // Form_Load's imgImages picture and paintEvent both read these rows, so they are added before
  // anything else.
  RegisterStandbyPictures();
  setWindowTitle(QStringLiteral("Stand By..."));
  setFixedSize(400, 199);
  BuildControls();
  TimerChange.setInterval(20);
  TimerChange.setHandler([this] { TimerChange_Timer(); });
  TimerChange.setEnabled(true);
  // The first scroll tick waits a second; TimerScroll_Timer then sets 200 ms, so a title turns
  // five characters a second.
  TimerScroll.setInterval(1000);
  TimerScroll.setHandler([this] { TimerScroll_Timer(); });
  TimerScroll.setEnabled(true);
}

void frmStandby::BuildControls() {
  Label2 = new controls::Label(this);
  Caption(*Label2, {}, QStringLiteral("Tahoma"), 8.25, false, kWhite);
  Label2->Move(60, 60, 5895, 300);
  Label2->MouseDown = [this](int b, int s, float x, float y) { Label2_MouseDown(b, s, x, y); };
  Label2->MouseMove = [this](int b, int s, float x, float y) { Label2_MouseMove(b, s, x, y); };
  Label2->MouseUp = [this](int b, int s, float x, float y) { Label2_MouseUp(b, s, x, y); };

  // The decks' title panels, each with its two marquee boxes.
  const double statusLeft[] = {555, 3525}, statusHeight[] = {375, 360};
  // Rows are indexed by the control index k: deck 1 uses rows 0 and 1, deck 2 rows 2 and 3.
  const double boxGeometry[4][4] = {{30, 30, 2115, 330}, {2055, 30, 930, 330}, {0, 60, 2115, 390}, {2115, 60, 930, 330}};
  const double titleGeometry[4][4] = {{-45, -15, 2235, 315}, {15, 0, 2100, 315}, {15, -45, 2115, 315}, {0, -15, 2100, 315}};
  for (int deck = 0; deck < 2; ++deck) {
    controls::PictureBox& status =
        Box(picPlayerStatus.Load(deck, this), 0x000000, statusLeft[deck], 405, 2160, statusHeight[deck]);
    auto& scroll = deck == 0 ? picP1TitleScroll : picP2TitleScroll;
    for (int k = 2 * deck; k <= 2 * deck + 1; ++k) {
      const double* g = boxGeometry[k];
      controls::PictureBox& box = Box(scroll.Load(k, &status), 0x000000, g[0], g[1], g[2], g[3]);
      // Even indices 0 and 2 hold each deck's title caption, which TimerScroll_Timer scrolls; odd
      // ones hold the drag hint.
      controls::Label& title = lblPlayerTitle.Load(k, &box);
      // Smaller than the design's 12 points: in our stand-in for Trebuchet
      // MS "  No Song Loaded" is wider than its marquee box.
      Caption(title, k % 2 == 0 ? QStringLiteral("  No Song Loaded") : QStringLiteral("    Drag Song Here"),
              QStringLiteral("Trebuchet MS"), 10.5, true, kWhite);
      title.Move(titleGeometry[k][0], titleGeometry[k][1], titleGeometry[k][2], titleGeometry[k][3]);
    }
  }

  // The LED times: elapsed on the left, remaining on the right of each deck.
  const double elapsed[] = {0, 240, 480, 600, 840, 1125}, remaining[] = {1515, 1755, 1980, 2100, 2340, 2610};
  for (int deck = 0; deck < 2; ++deck) {
    controls::PictureBox& times =
        Box(picPlayerTimes.Load(deck, this), 0x000000, deck == 0 ? 120 : 3015, 750, 2865, deck == 0 ? 510 : 555);
    // Twelve digit boxes per deck, indices deck x 12 + i (0-23): six for elapsed, six for
    // remaining.
    for (int i = 0; i < 12; ++i) {
      const int index = deck * 12 + i;
      // i = 2 and i = 8 are the narrower separators, 135 wide instead of 240, showing picture 11.
      const bool separator = i % 6 == 2;
      double left = i < 6 ? elapsed[i] : remaining[i - 6];
      if (index == 23) left = 2595;
      controls::PictureBox& digit = Box(picDigit.Load(index, &times), 0x000000, left, 195, separator ? 135 : 240, 315);
      digit.setPicture({QStringLiteral("imgTimerPics"), separator ? 11 : 1});
    }
    // Deck 1 gets points 1 and 2, deck 2 points 3 and 4; odd points sit at 2550 among the
    // remaining digits, even ones at 1065 among the elapsed.
    for (int point : {deck * 2 + 1, deck * 2 + 2}) {
      controls::Label& dot = Label1.Load(point, &times);
      Caption(dot, QStringLiteral("."), QStringLiteral("MS Sans Serif"), 12, true, kHighlightText);
      dot.Move(point % 2 == 1 ? 2550 : 1065, deck == 0 ? 240 : 255, 90, 270);
    }
    Box(*new controls::PictureBox(&times), kWhite, 1425, 90, 15, 390);  // the divider
    const int first = deck * 2;
    for (int title : {first, first + 1}) {
      // Titles 0 and 3 read Elapsed, 1 and 2 Remaining, so deck 2's pair is in the opposite index
      // order.
      const bool isElapsed = title == 0 || title == 3;
      controls::Label& label = lblTimerTitles.Load(title, &times);
      Caption(label, isElapsed ? QStringLiteral("Elapsed") : QStringLiteral("Remaining"), QStringLiteral("Tahoma"),
              8.25, false, kWhite);
      // Wider than designed: the captions are measured in this system's fonts.
      label.Move(isElapsed ? 300 : (title == 1 ? 1725 : 1740), 0, isElapsed ? 900 : 1100, 240);
    }
  }
  Box(picSongProgress.Load(0, this), kLightCyan, 150, 1260, 2790, 60);
  Box(picSongProgress.Load(1, this), kLightCyan, 3045, 1260, 2775, 60);

  controls::Label& back = Label1.Load(5, this);
  Caption(back, {}, QStringLiteral("Tahoma"), 8.25, false, kWhite);
  back.Move(2535, 1305, 945, 375);
  for (int i = 1; i <= 5; ++i)
    Label1(i).Click = [this, i] { Label1_Click(i); };

  picMessageHolder = &Box(*new controls::PictureBox(this), 0x000000, 195, 1770, 5595, 1020);
  // Same size as its holder and covering it; hiding it lets the holder's logo picture show.
  picMessage = &Box(*new controls::PictureBox(picMessageHolder), 0x000000, 0, 0, 5595, 1020);
  lblMessage = new controls::Label(picMessage);
  Caption(*lblMessage, QStringLiteral("Message Center"), QStringLiteral("Trebuchet MS"), 11.25, true, kYellow);
  lblMessage->Move(60, 15, 3105, 675);
  lblMessage->MouseDown = [this](int b, int s, float x, float y) { lblMessage_MouseDown(b, s, x, y); };
  lblMessage->MouseUp = [this](int b, int s, float x, float y) { lblMessage_MouseUp(b, s, x, y); };
}

void frmStandby::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawPixmap(0, 0, pictures::DrawnPicture(QString::fromLatin1(kStandbyFace), 1));
}

void frmStandby::Form_Load() {
  frame::Trap t{QStringLiteral("frmStandby"), QStringLiteral("Form_Load")};
  t.step([&] {
    // The untouched default caption means no message yet, so the message box is hidden and the
    // logo shows instead.
    if (lblMessage->Caption() == u"Message Center") picMessage->hide();
  });
  t.step([&] {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centres on the primary screen, offset by its origin: a 1920 x 1080 screen at 0,0 puts the
    // 400 x 199 window at 760,440.
    move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
  });
  t.step([&] { picMessageHolder->setPicture(imgImages.ListImages(1).Picture); });
}

void frmStandby::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isVisible()) Label1_Click(5);
}

void frmStandby::Label1_Click(int Index) {
  if (Index != 5) return;
  frame::Trap t{QStringLiteral("frmStandby"), QStringLiteral("Label1_Click")};
  frmPlayer* frm = MainWindow();
  // The backdrop window shows first and events run so it paints before the main window appears
  // over it; only then does the stand-by window hide.
  t.step([] { frame::frmDisplayBack::Instance().show(); });
  t.step([] { platform::DoEvents(); });
  t.step([&] {
    if (frm) frm->show();
  });
  t.step([&] { hide(); });
  // With no main window there is nothing to repaint; the stand-by window is just hidden.
  if (!frm) return;
  // The knobs and the scroll bar are drawn pictures: a window that was
  // hidden shows them afresh at the positions kept meanwhile.
  t.step([&] { PaintKnob(frm->picPitch(0), frm->picSLider(0).Picture(), 75, frm->iP1PitchY); });
  t.step([&] { PaintKnob(frm->picPitch(1), frm->picSLider(0).Picture(), 35, frm->iP2PitchY); });
  t.step([&] { PaintKnob(*frm->picCrossfade, frm->picSLider(2).Picture(), frm->iCrossfadeX, 0); });
  t.step([&] { frm->PaintScrollBar(); });
}

// The window follows the pointer's own travel on the screen: the strip
// moves with the window, so a position on it would say nothing of where
// the pointer went.
void frmStandby::Label2_MouseDown(int, int, float, float) { drag_ = {true, pos(), QCursor::pos()}; }

void frmStandby::Label2_MouseMove(int Button, int, float, float) {
  if (!drag_.on) return;
  if (Button == 0) {
    drag_.on = false;
    return;
  }
  // Worked example: taken with the window at 100,100 and the pointer at 150,110; the pointer now
  // at 170,130 moves the window to 120,120.
  move(drag_.window + QCursor::pos() - drag_.pointer);
}

void frmStandby::Label2_MouseUp(int, int, float, float) { drag_.on = false; }

void frmStandby::lblMessage_MouseDown(int Button, int, float, float) {
  // bPauseMessage stays set until a left release on this same label clears it.
  if (Button == controls::vbLeftButton && MainWindow()) MainWindow()->bPauseMessage = true;
}

void frmStandby::lblMessage_MouseUp(int Button, int, float, float) {
  if (Button == controls::vbLeftButton && MainWindow()) MainWindow()->bPauseMessage = false;
}

void frmStandby::TimerChange_Timer() {
  // A hidden window skips the mirror, so the 20 ms timer does no copying while the main window
  // shows.
  if (!isVisible()) return;
  DoThings();
}

void frmStandby::TimerScroll_Timer() {
  frame::Trap t{QStringLiteral("frmStandby"), QStringLiteral("TimerScroll_Timer")};
  if (!isVisible()) return;
  t.step([&] { TimerScroll.setInterval(200); });
  frmPlayer* frm = MainWindow();
  if (!frm) return;
  bool one = false, two = false;
  t.step([&] {
    one = DeckPlays(*frm, 1);
    two = DeckPlays(*frm, 2);
  });
  // Only one deck playing scrolls its title; both or neither put back the fixed caption and
  // restart the index at 1.
  if (one && !two)
    t.step([&] { ScrollTitle(sP1Title, lblPlayerTitle(0)); });
  else if (two && !one)
    t.step([&] { ScrollTitle(sP2Title, lblPlayerTitle(2)); });
  else
    t.step([&] {
      setWindowTitle(QStringLiteral("Stand By..."));
      iScrollIndex = 1;
    });
}

// The caption is the title turned round at iScrollIndex, one character more
// than the title so the turn shows. The scroll that passes to the other
// deck goes on at its index while that is within the title or just one past
// its end (the whole title then); further past the end (the other deck's
// title was longer) it starts again at 1.
void frmStandby::ScrollTitle(QString& title, const controls::Label& source) {
  if (title.isEmpty()) return;
  const QString now = source.Caption() + kTail;
  if (title != now) {
    title = now;
    iScrollIndex = 1;
  }
  // Example: "AB" plus the tail is 11 characters, so each caption is 12; index 1 gives the whole
  // title plus "A", index 2 gives "B    -    AB", and index 12 wraps back to 1, as does any index
  // on the first call, when the last caption is still empty.
  if (iScrollIndex >= sScrollingTitle.size() || iScrollIndex > title.size() + 1 || iScrollIndex < 1) iScrollIndex = 1;
  sScrollingTitle = title.mid(iScrollIndex - 1) + title.left(iScrollIndex);
  setWindowTitle(sScrollingTitle);
  ++iScrollIndex;
}

}  // namespace player::standby
