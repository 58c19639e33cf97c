#include "player/displays/DisplayFace.h"

#include <array>

#include "platform/pictures/PictureTable.h"
#include "player/window/Face.h"
#include "player/window/Pictures.h"
#include "player/window/frmPlayer.h"

namespace player::displays {
namespace {

// Source pictures of the meters and the scroll bar, in lists of the window's own.
const QString kMeter = QStringLiteral("frmPlayer.meter");
const QString kScroll = QStringLiteral("frmPlayer.scroll");

constexpr long kBlack = 0x000000, kWhite = 0xFFFFFF;

void Look(controls::Label& label, const QString& caption, const QString& font, double points, long ink,
          int alignment = controls::vbLeftJustify) {
  label.setCaption(caption);
  label.setFont(font, points, true);
  label.setForeColor(ink);
  label.setBackStyle(controls::vbTransparent);
  label.setAlignment(alignment);
}

controls::PictureBox& Box(controls::ControlArray<controls::PictureBox>& array, int index, QWidget* in, double left,
                          double top, double width, double height, long back = kBlack) {
  controls::PictureBox& box = array.Load(index, in);
  box.setBackColor(back);
  box.Move(left, top, width, height);
  box.show();
  return box;
}

// One time display: digits at 240-twip steps, a colon and a point between.
// `indices` are the five digit boxes and the colon box, in text order.
void TimeDisplay(frmPlayer& frm, controls::ControlArray<controls::PictureBox>& array, std::array<int, 6> indices,
                 controls::Label& point, QWidget* in, double left, double top) {
  const double lefts[] = {0, 240, 615, 855, 1185};
  const int digits[] = {indices[0], indices[1], indices[3], indices[4], indices[5]};
  for (int i = 0; i < 5; ++i)
    Box(array, digits[i], in, left + lefts[i], top, 240, 315).setPicture(frm.imgTimerPics.ListImages(1).Picture);
  Box(array, indices[2], in, left + 480, top, 135, 315).setPicture(frm.imgTimerPics.ListImages(11).Picture);
  Look(point, QStringLiteral("."), QStringLiteral("MS Sans Serif"), 12, 0xFFD88A, controls::vbCenter);
  point.Move(left + 1095, top - 30, 90, 315);
  point.show();
}

// A time strip with the white frame drawn round it, one pixel outside.
void Strip(frmPlayer& frm, int index, controls::PictureBox& in, double left, double top, double width, double height) {
  auto* frame = new controls::PictureBox(&in);
  frame->setBackColor(kWhite);
  frame->Move(left - 15, top - 15, width + 30, height + 30);
  Box(frm.picPLMenu(), index, &in, left, top, width, height).raise();
}

void EditorDisplays(frmPlayer& frm) {
  auto& menu = frm.picPLMenu();
  // The cue editor: its start time and its strip.
  controls::PictureBox& start = Box(menu, 59, &menu(52), 1680, 2827, 1500, 315);
  TimeDisplay(frm, frm.picCueStartDigit, {0, 1, 2, 3, 4, 5}, frm.Label1.Load(4, &start), &start, 0, 0);
  Strip(frm, 61, menu(52), 195, 4215, 5175, 315);
  // The loop editor: start and stop times (boxes counted from the right)
  // above their Set buttons, and its strip.
  controls::PictureBox& loopStart = Box(menu, 72, &menu(64), 1140, 2265, 1500, 315);
  TimeDisplay(frm, menu, {78, 77, 76, 75, 74, 73}, frm.lblSongInfo.Load(1, &loopStart), &loopStart, 0, 0);
  controls::PictureBox& loopStop = Box(menu, 65, &menu(64), 4920, 2265, 1500, 315);
  TimeDisplay(frm, menu, {71, 70, 69, 68, 67, 66}, frm.lblSongInfo.Load(0, &loopStop), &loopStop, 0, 0);
  Strip(frm, 80, menu(64), 1320, 5040, 6765, 285);
}

void MeterSources(frmPlayer& frm) {
  for (int n : {0, 1}) {
    const double width = (n == 0 ? 95 : 93) * 15.0, height = (n == 0 ? 140 : 139) * 15.0;
    frm.picMeter(n).setBackColor(kBlack);
    frm.picMeter(n).Move(frm.picMeter(n).Left(), frm.picMeter(n).Top(), width, height);
    const double source = (n == 0 ? 141 : 139) * 15.0;
    controls::PictureBox& bar = frm.picBar.Load(n, frm.picMainMiddle);
    bar.Move(0, 0, width, source);
    bar.setPicture({kMeter, n * 3 + 1});
    bar.hide();
    frm.picMask(n).Move(0, 0, width, source);
    frm.picMask(n).setPicture({kMeter, n * 3 + 2});
    frm.picSkin(n).Move(0, 0, width, source);
    frm.picSkin(n).setPicture({kMeter, n * 3 + 3});
    frm.picMeter(n).Click = [&frm, n] { frm.picMeter_Click(n); };
  }
}

void Clock(frmPlayer& frm) {
  frm.picClock = new controls::PictureBox(frm.picMain);
  frm.picClock->setBackColor(controls::SystemColor(7));
  // Below the song lists, right of the list title.
  frm.picClock->Move(9465, 6000, 3495, 345);
  // Under every other control of the face: a pop-up panel that reaches over
  // the clock hides that part of it, whether or not its opener raised it.
  frm.picClock->lower();
  controls::Label& weekday = frm.lblPlaylistInfo()(0);
  weekday.setParent(frm.picClock);
  Look(weekday, {}, QStringLiteral("Trebuchet MS"), 11.25, kWhite);
  weekday.Move(60, 0, 1545, 345);
  weekday.show();
  const double lefts[] = {1575, 1815, 2055, 2190, 2430, 2655, 2790, 3030, 3240};
  for (int i = 0; i <= 8; ++i) {
    const bool colon = i == 2 || i == 5;
    Box(frm.picClockDigits, i, frm.picClock, lefts[i], 0, colon ? 135 : 240, 315)
        .setPicture(frm.imgTimerPics.ListImages(colon ? 11 : i == 8 ? 12 : 1).Picture);
  }
}

void UptimeLine(frmPlayer& frm) {
  // The uptime on the event log panel, beside its switches.
  controls::Label& uptime = frm.lblPlaylistInfo().Load(16, &frm.picPLMenu()(149));
  Look(uptime, QStringLiteral("Uptime"), QStringLiteral("Tahoma"), 8, face::kDimInk);
  uptime.setWordWrap(true);
  uptime.Move(4650, 3000, 2130, 480);
  uptime.show();
}

void ScrollBarPictures(frmPlayer& frm) {
  frm.picMainPLScroll(0).setPicture({kScroll, 1});
  frm.picMainPLScroll(1).setPicture({kScroll, 2});
  frm.picMainPLScroll(2).setPicture({kScroll, 3});
}

void KeyStatus(frmPlayer& frm) {
  controls::PictureBox& panel = frm.picPLMenu().Load(155, frm.picMain);
  panel.setBackColor(face::kPanel);
  panel.Move(1185, 600, 3000, 900);
  panel.hide();
  frm.lblKeyStatus = new controls::Label(&panel);
  Look(*frm.lblKeyStatus, {}, QStringLiteral("Tahoma"), 8, face::kInk);
  frm.lblKeyStatus->setWordWrap(true);
  frm.lblKeyStatus->Move(75, 75, 2850, 750);
  frm.Command1 = new controls::CommandButton(frm.picMain);
  frm.Command1->setCaption(QStringLiteral("Shell Change"));
  frm.Command1->hide();
}

}  // namespace

void RegisterDisplayPictures() {
  using pictures::PictureRow;
  using pictures::Symbol;
  auto row = [](int number, QSize size, Symbol glyph) {
    PictureRow r;
    r.Number = number;
    r.Size = size;
    r.Glyph = glyph;
    return r;
  };
  pictures::AddRows(kMeter, {row(1, {95, 141}, Symbol::MeterBar), row(2, {95, 141}, Symbol::MeterMask),
                             row(3, {95, 141}, Symbol::MeterSkin), row(4, {93, 139}, Symbol::MeterBar),
                             row(5, {93, 139}, Symbol::MeterMask), row(6, {93, 139}, Symbol::MeterSkin)});
  pictures::AddRows(kScroll, {row(1, {97, 385}, Symbol::ScrollFrame), row(2, {85, 217}, Symbol::ScrollTrack),
                              row(3, {66, 1}, Symbol::ScrollThumb)});
  PictureRow am = row(29, {16, 21}, Symbol::LedText), pm = row(30, {16, 21}, Symbol::LedText);
  am.Caption = QStringLiteral("AM");
  pm.Caption = QStringLiteral("PM");
  pictures::AddRows(QStringLiteral("imgTimerPics"), {am, pm});
}

void BuildDisplays(frmPlayer& frm) {
  RegisterDisplayPictures();
  EditorDisplays(frm);
  MeterSources(frm);
  Clock(frm);
  UptimeLine(frm);
  ScrollBarPictures(frm);
  KeyStatus(frm);
}

}  // namespace player::displays
