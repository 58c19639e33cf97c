// The sound-device window: its controls, their places and looks, the press
// looks of its buttons, and its load, modal show and unload.
#include "audio/frmSound.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <algorithm>

#include "audio/SoundOutputs.h"
#include "audio/SoundPictures.h"
#include "frame/Trap.h"
#include "platform/controls/VbFont.h"

namespace {

using controls::vbBlack;
using controls::vbWhite;

// The background's tone, behind the pictures that do not fill their boxes.
constexpr long kFace = controls::RGB(0x2f, 0x32, 0x37);

// White bold Trebuchet MS on black, as the device lists and "Sel:" labels.
void styleDeviceLabel(controls::Label& label) {
  label.setCaption(QStringLiteral("Sel:"));
  label.setFont(QStringLiteral("Trebuchet MS"), 8.25, true);
  label.setForeColor(vbWhite);
  label.setBackColor(vbBlack);
}

void stylePercent(controls::Label& label, double points) {
  label.setCaption(QStringLiteral("0%"));
  label.setFont(QStringLiteral("Trebuchet MS"), points, true);
  label.setForeColor(vbWhite);
  label.setAlignment(controls::vbCenter);
  label.setBackStyle(controls::vbTransparent);
}

// Knobs and buttons lie on the skin: their round edges show the background,
// not a square of their own.
// The stand-in fonts are wider than the design's: a centred label that
// would cut its widest caption grows by the same amount on both sides.
void widenAroundCentre(controls::Label& label, const QString& widest) {
  const double needed = controls::PixelsToTwips(QFontMetrics(label.font()).horizontalAdvance(widest) + 2);
  if (needed <= label.Width()) return;
  label.Move(label.Left() - (needed - label.Width()) / 2, label.Top(), needed, label.Height());
}

void styleKnob(controls::PictureBox& knob) {
  knob.setCursor(Qt::SizeVerCursor);
  knob.setFocusPolicy(Qt::StrongFocus);
  knob.setTransparent(true);
}

}  // namespace

frmSound::frmSound(QWidget* parent)
    : QWidget(parent),
      Picture1(this),
      lstPlayerA(&Picture1), lstPlayerB(&Picture1), lstHeadPhones(&Picture1),
      lblPlayerASel(&Picture1), lblPlayerBSel(&Picture1), lblHeadPhoneSel(&Picture1),
      picStartDJing(&Picture1), picQuit(&Picture1),
      picPlayerATest(&Picture1), picPlayerBTest(&Picture1), picTestHeadphone(&Picture1),
      picP1Vol(&Picture1), picP2Vol(&Picture1), picHPVol(&Picture1), picMasterVol(&Picture1),
      lblP1VolPercen(&Picture1), lblP2VolPercen(&Picture1), lblHPVolPercen(&Picture1),
      lblMasterPercen(&Picture1),
      Label5(&Picture1), Label3(&Picture1), lblRefresh(&Picture1), lblNoClose(&Picture1),
      imgImages(audio::kSoundButtonsTable), imgDeviceVol(audio::kDeviceVolTable), imgMaster(audio::kMasterTable),
      sides_{{
          {audio::Deck1(), lstPlayerA, lblPlayerASel, picP1Vol, lblP1VolPercen, picPlayerATest, audio::kDeck1Knob,
           QStringLiteral("lstPlayerA_Click"),
           QStringLiteral("An error occured initializing device selected for Player A!"),
           QStringLiteral("picPlayerATest_Click"),
           QStringLiteral("An error occured initializing device selected for Player A!"),
           QStringLiteral("picP1Vol_MouseMove")},
          {audio::Deck2(), lstPlayerB, lblPlayerBSel, picP2Vol, lblP2VolPercen, picPlayerBTest, audio::kDeck2Knob,
           QStringLiteral("lstPlayerB_Click"),
           QStringLiteral("An error occured initializing device selected for Player B!"),
           QStringLiteral("picPlayerBTest_Click"),
           QStringLiteral("An error occured initializing device  selected for Player B!"),
           QStringLiteral("picP2Vol_MouseMove")},
          {audio::Headphones(), lstHeadPhones, lblHeadPhoneSel, picHPVol, lblHPVolPercen, picTestHeadphone,
           audio::kHeadphoneKnob, QStringLiteral("lstHeadPhones_Click"),
           QStringLiteral("An error occured initializing device selected for Headphone!"),
           QStringLiteral("picTestHeadphone_Click"),
           QStringLiteral("An error occured initializing device selected for Headphones!"),
           QStringLiteral("picHPVol_MouseMove")},
      }} {
  audio::RegisterSoundPictures();
  setWindowTitle(QStringLiteral("Velmora 2004 - Configure Sound"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  layOut();
  connectEvents();

  TimerStartUp.setInterval(1);
  TimerStartUp.setEnabled(false);  // counts from the load
  TimerStartUp.setHandler([this] { TimerStartUp_Timer(); });
  TimerSound.setInterval(10);
  TimerSound.setEnabled(false);
  TimerSound.setHandler([this] { TimerSound_Timer(); });
}

frmSound::~frmSound() { closeMixer(); }

void frmSound::layOut() {
  resize(controls::TwipsToPixels(8460), controls::TwipsToPixels(5625));
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  setPalette(black);
  Picture1.Move(45, 45, 8385, 5550);
  Picture1.setBackColor(vbBlack);
  Picture1.setPicture(pictures::Picture(audio::kSoundBackTable, 1));
  drawHeadings();

  lstPlayerA.Move(315, 885, 3825, 930);
  lstPlayerB.Move(4335, 885, 3825, 930);
  lstHeadPhones.Move(315, 3240, 3825, 930);
  for (controls::ListBox* list : {&lstPlayerA, &lstPlayerB, &lstHeadPhones}) {
    list->setFont(controls::VbFont(QStringLiteral("Trebuchet MS"), 11.25, true));
    list->setStyleSheet(QStringLiteral("QListWidget { color: white; background: black; }"
                                       "QListWidget::item:selected { color: black; background: #2ec4ff; }"));
  }
  lblPlayerASel.Move(345, 1965, 3795, 225);
  lblPlayerBSel.Move(4365, 1965, 3795, 225);
  lblHeadPhoneSel.Move(345, 4335, 3795, 225);
  for (controls::Label* label : {&lblPlayerASel, &lblPlayerBSel, &lblHeadPhoneSel}) styleDeviceLabel(*label);

  // Its design place puts its picture over the headphones' test button, so
  // a click meant for that test would start DJing; a little to the right it
  // lies clear of that and of Quit.
  picStartDJing.Move(4245, 4965, 2250, 510);
  picStartDJing.setPicture(imgImages.ListImages(3).Picture);
  picQuit.Move(6135, 4965, 2115, 510);
  picQuit.setPicture(imgImages.ListImages(5).Picture);
  picPlayerATest.Move(2655, 2295, 1545, 450);
  picPlayerBTest.Move(6690, 2280, 1545, 450);
  picTestHeadphone.Move(2655, 4635, 1545, 450);
  for (controls::PictureBox* button : {&picPlayerATest, &picPlayerBTest, &picTestHeadphone})
    button->setPicture(imgImages.ListImages(1).Picture);
  // The Start DJing and Quit boxes are wider than their pictures and reach
  // past the skin's rounded corner; only the pictures show.
  for (controls::PictureBox* box : {&picStartDJing, &picQuit, &picPlayerATest, &picPlayerBTest, &picTestHeadphone}) {
    box->setBackColor(kFace);
    box->setTransparent(true);
  }

  picP1Vol.Move(990, 2355, 825, 795);
  picP2Vol.Move(5040, 2355, 825, 795);
  picHPVol.Move(990, 4710, 825, 795);
  picMasterVol.Move(6075, 3300, 1650, 1575);
  for (controls::PictureBox* knob : {&picP1Vol, &picP2Vol, &picHPVol}) {
    styleKnob(*knob);
    knob->setBackColor(kFace);
    knob->setPicture(imgDeviceVol.ListImages(1).Picture);
  }
  styleKnob(picMasterVol);
  picMasterVol.setBackColor(kFace);
  picMasterVol.setPicture(imgMaster.ListImages(1).Picture);
  lblP1VolPercen.Move(285, 2685, 780, 420);
  lblP2VolPercen.Move(4320, 2685, 780, 420);
  lblHPVolPercen.Move(285, 5040, 780, 420);
  // Each output's percentage ends where its knob begins: centred in its
  // design place, "100%" in the stand-in font would run into the knob.
  const std::pair<controls::Label*, controls::PictureBox*> percents[] = {
      {&lblP1VolPercen, &picP1Vol}, {&lblP2VolPercen, &picP2Vol}, {&lblHPVolPercen, &picHPVol}};
  for (const auto& [label, knob] : percents) {
    stylePercent(*label, 12);
    widenAroundCentre(*label, QStringLiteral("100%"));
    label->Move(std::min(label->Left(), knob->Left() - label->Width()), label->Top());
  }
  lblMasterPercen.Move(4350, 3975, 1260, 585);
  stylePercent(lblMasterPercen, 21.75);
  widenAroundCentre(lblMasterPercen, QStringLiteral("100%"));
  Label5.Move(4710, 3705, 510, 255);
  Label5.setCaption(QStringLiteral("Level:"));
  Label5.setFont(QStringLiteral("Impact"), 9, false);
  Label5.setForeColor(vbWhite);
  Label5.setBackStyle(controls::vbTransparent);
  Label5.setAutoSize(true);  // the stand-in font is wider than the design's: never cut the caption

  Label3.Move(1125, 135, 1050, 390);
  Label3.setCaption(QStringLiteral("Label3"));
  Label3.hide();
  lblRefresh.Move(2250, 4770, 1110, 405);
  lblRefresh.setCaption(QStringLiteral("Refresh Lists"));
  lblRefresh.setFont(QStringLiteral("Tahoma"), 9.75, true);
  lblRefresh.setAlignment(controls::vbCenter);
  lblRefresh.hide();
  lblNoClose.Move(6345, 4005, 1965, 525);
  lblNoClose.setFont(QStringLiteral("Impact"), 14.25, false);
  lblNoClose.setAlignment(controls::vbCenter);
  lblNoClose.setBackStyle(controls::vbTransparent);

  // Labels lie under the picture boxes, as the design's windowless labels
  // did: the invisible lblNoClose must not take the master knob's drags.
  for (controls::Label* label : {&lblPlayerASel, &lblPlayerBSel, &lblHeadPhoneSel, &lblP1VolPercen, &lblP2VolPercen,
                                 &lblHPVolPercen, &lblMasterPercen, &Label5, &Label3, &lblRefresh, &lblNoClose})
    label->lower();
}

// The skin's headings, drawn onto the background: each output's above its
// device list, the master's above its level. The headphones' list has its
// deck-1 knob and test button just above it, so its heading sits between
// them, clear of both and of the list.
void frmSound::drawHeadings() {
  Picture1.setFont(QStringLiteral("Impact"), 11, false);
  Picture1.setForeColor(vbWhite);
  const double lineHeight = Picture1.TextHeight(QStringLiteral("Hp"));
  const double gap = controls::PixelsToTwips(2);
  const double aboveLists = 885 - lineHeight - gap;
  const double aboveHeadphones = 3240 - lineHeight - gap;
  const std::pair<QPointF, QString> headings[] = {
      {{315, aboveLists}, QStringLiteral("Player A")},
      {{4335, aboveLists}, QStringLiteral("Player B")},
      {{990 + 825 + 180, aboveHeadphones}, QStringLiteral("Headphones")},
      {{4350, 3300}, QStringLiteral("Master volume")}};
  for (const auto& [at, text] : headings) {
    Picture1.CurrentX = at.x();
    Picture1.CurrentY = at.y();
    Picture1.Print(text);
  }
}

void frmSound::connectEvents() {
  lstPlayerA.Click = [this] { lstPlayerA_Click(); };
  lstPlayerB.Click = [this] { lstPlayerB_Click(); };
  lstHeadPhones.Click = [this] { lstHeadPhones_Click(); };
  picStartDJing.Click = [this] { picStartDJing_Click(); };
  picQuit.Click = [this] { picQuit_Click(); };
  picPlayerATest.Click = [this] { picPlayerATest_Click(); };
  picPlayerBTest.Click = [this] { picPlayerBTest_Click(); };
  picTestHeadphone.Click = [this] { picTestHeadphone_Click(); };

  // Press looks: the pressed picture while the button is down.
  auto pressLook = [this](controls::PictureBox& box, int down, int up) {
    box.MouseDown = [this, &box, down](int, int, float, float) { box.setPicture(imgImages.ListImages(down).Picture); };
    box.MouseUp = [this, &box, up](int, int, float, float) { box.setPicture(imgImages.ListImages(up).Picture); };
  };
  pressLook(picStartDJing, 4, 3);
  pressLook(picQuit, 6, 5);
  for (OutputSide& side : sides_) pressLook(side.testButton, 2, 1);
  lblNoClose.MouseDown = [this](int, int, float, float) {
    frame::Trap t{QStringLiteral("frmSound"), QStringLiteral("lblNoClose_MouseDown")};
    t.step([&] { lblNoClose.setBackColor(0x00FFC0C0); });
  };
  lblNoClose.MouseUp = [this](int, int, float, float) {
    frame::Trap t{QStringLiteral("frmSound"), QStringLiteral("lblNoClose_MouseUp")};
    t.step([&] { lblNoClose.setBackColor(controls::SystemColor(0x18)); });
  };

  picP1Vol.MouseDown = [this](int b, int s, float x, float y) { picP1Vol_MouseDown(b, s, x, y); };
  picP1Vol.MouseMove = [this](int b, int s, float x, float y) { picP1Vol_MouseMove(b, s, x, y); };
  picP1Vol.MouseUp = [this](int b, int s, float x, float y) { picP1Vol_MouseUp(b, s, x, y); };
  picP2Vol.MouseDown = [this](int b, int s, float x, float y) { picP2Vol_MouseDown(b, s, x, y); };
  picP2Vol.MouseMove = [this](int b, int s, float x, float y) { picP2Vol_MouseMove(b, s, x, y); };
  picP2Vol.MouseUp = [this](int b, int s, float x, float y) { picP2Vol_MouseUp(b, s, x, y); };
  picHPVol.MouseDown = [this](int b, int s, float x, float y) { picHPVol_MouseDown(b, s, x, y); };
  picHPVol.MouseMove = [this](int b, int s, float x, float y) { picHPVol_MouseMove(b, s, x, y); };
  picHPVol.MouseUp = [this](int b, int s, float x, float y) { picHPVol_MouseUp(b, s, x, y); };
  picMasterVol.MouseDown = [this](int b, int s, float x, float y) { picMasterVol_MouseDown(b, s, x, y); };
  picMasterVol.MouseMove = [this](int b, int s, float x, float y) { picMasterVol_MouseMove(b, s, x, y); };
  picMasterVol.MouseUp = [this](int b, int s, float x, float y) { picMasterVol_MouseUp(b, s, x, y); };
}

void frmSound::Form_Load() {
  frame::Trap t{QStringLiteral("frmSound"), QStringLiteral("Form_Load")};
  t.step([&] {
    lstPlayerA.Clear();
    lstPlayerB.Clear();
    lstHeadPhones.Clear();
  });
  loaded_ = true;
  TimerStartUp.setEnabled(true);
  TimerSound.setEnabled(true);
}

void frmSound::Form_Unload() {}

void frmSound::ShowModal() {
  Form_Load();
  if (loaded_) modal_.Run(*this);  // an auto-run start may have unloaded it already
}

// Closing would only hide the window and leave the start-up waiting on it
// for good: the close is refused and the program quits as Quit does. A
// window already unloaded by Start DJing is gone and stays so.
void frmSound::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (loaded_) picQuit_Click();
}

void frmSound::unload() {
  Form_Unload();
  loaded_ = false;
  TimerStartUp.setEnabled(false);
  TimerSound.setEnabled(false);
  closeMixer();  // the window kept it open for its drags only
  hide();
  modal_.End();
}
