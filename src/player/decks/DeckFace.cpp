// The decks' faces: over each jog wheel the title box, the "Elapsed" and
// "Remaining" LED times, the BPM digits and the progress strip in the
// wheel's upper half, the Cue and Play zones below and the Info corner; all
// of them take a dropped song row for their deck.
#include <functional>
#include <vector>

#include "platform/controls/Drag.h"
#include "player/decks/CueButton.h"
#include "player/decks/Decks.h"
#include "player/decks/PlayPause.h"
#include "player/mixer/PlayerControls.h"
#include "player/panels/DeckLoadButtons.h"
#include "player/window/Face.h"
#include "player/window/frmPlayer.h"

namespace player::decks {
namespace {

// Each face box gets the well colour unless a caller passes another, as the progress strip does
// with the window background.
void Dark(controls::PictureBox& box, long back = face::kWell) { box.setBackColor(back); }

void Caption(controls::Label& label, const QString& text, double points, long ink, int alignment) {
  label.setCaption(text);
  label.setFont(QStringLiteral("Tahoma"), points, true);
  label.setForeColor(ink);
  label.setBackStyle(controls::vbTransparent);
  label.setAlignment(alignment);
}

// A transparent hot spot over the jog picture.
controls::Label& HotSpot(controls::ControlArray<controls::Label>& array, int index, QWidget* jog, double left,
                         double top, double width, double height) {
  // Loads element `index` of the array as a child of the jog picture, so left and top are measured
  // from the wheel's corner.
  controls::Label& spot = array.Load(index, jog);
  spot.setBackStyle(controls::vbTransparent);
  spot.Move(left, top, width, height);
  return spot;
}

// `count` strips, one under the other, covering the rectangle.
void Strips(controls::ControlArray<controls::Label>& array, const std::vector<int>& indices, QWidget* jog,
            double left, double top, double right, double bottom) {
  // Each strip gets an equal share of the height: deck 1's Cue zone, 2280 to 3630 in seven strips,
  // gives strips about 192.9 high.
  const double height = (bottom - top) / indices.size();
  for (size_t i = 0; i < indices.size(); ++i)
    HotSpot(array, indices[i], jog, left, top + i * height, right - left, height);
}

// One LED time group: five digits, the colon, the point, and its caption.
void TimeGroup(frmPlayer& frm, QWidget* box, int first, int point, int title, double left, const QString& caption) {
  Caption(frm.lblTimerTitles.Load(title, box), caption, 6.5, face::kDimInk, controls::vbCenter);
  frm.lblTimerTitles(title).Move(left, 15, 1425, 210);
  // Offsets of the six pictures from the group's left; slot 2 is the narrower colon with picture
  // 11. For the Elapsed group at 150 they land at 150, 390, 630, 765, 1005 and 1335.
  const double lefts[] = {0, 240, 480, 615, 855, 1185};
  for (int i = 0; i < 6; ++i) {
    controls::PictureBox& digit = frm.picDigit.Load(first + i, box);
    digit.setBackColor(0);
    digit.Move(left + lefts[i], 240, i == 2 ? 135 : 240, 315);
    digit.setPicture(frm.imgTimerPics.ListImages(i == 2 ? 11 : 1).Picture);
  }
  // The decimal point is a label, not a picture: at left + 1095 it sits in the gap between the
  // second seconds digit, which ends there, and the tenths digit at 1185.
  controls::Label& dot = frm.Label1.Load(point, box);
  Caption(dot, QStringLiteral("."), 12, controls::RGB(0x8a, 0xd8, 0xff), controls::vbCenter);
  dot.Move(left + 1095, 210, 90, 345);
}

void BuildDeck(frmPlayer& frm, int deck) {
  const int i = deck - 1;
  QWidget* jog = &frm.picJog(i);
  frm.picJog(i).setPicture(frm.imgJog.ListImages(deck == 1 ? 1 : 5).Picture);

  controls::PictureBox& status = frm.picPlayerStatus.Load(i, jog);
  Dark(status);
  status.Move(1035, 390, 2160, 420);
  auto& scroll = deck == 1 ? frm.picP1TitleScroll : frm.picP2TitleScroll;
  // Two title boxes per deck, elements 0 and 1 for deck 1 and 2 and 3 for deck 2, the same numbers
  // Deck::firstTitle starts from.
  for (int k = 2 * i; k <= 2 * i + 1; ++k) {
    const bool first = k == 2 * i;
    controls::PictureBox& box = scroll.Load(k, &status);
    box.setBackColor(controls::vbBlack);
    // The second copy starts at 2415, 300 past the first box's 2115 width; LayoutTitle later moves
    // it to the first box's width plus 350.
    box.Move(first ? 0 : 2415, 45, 2115, 330);
    controls::Label& title = frm.lblPlayerTitle.Load(k, &box);
    // Only the first copy's caption is the empty-deck marker; the second
    // copy starts two blanks further in.
    title.setCaption(first ? QStringLiteral("  Drag Song Here") : QStringLiteral("    Drag Song Here"));
    title.setFont(QStringLiteral("Trebuchet MS"), 12, true);
    title.setForeColor(controls::vbWhite);
    title.setBackStyle(controls::vbTransparent);
    title.setAlignment(controls::vbLeftJustify);
    title.Move(0, deck == 1 && first ? -15 : 0, 2115, 330);
  }

  controls::PictureBox& times = frm.picPlayerTimes.Load(i, jog);
  Dark(times);
  times.Move(420, 870, 3390, 600);
  // Deck 1's digits are 0 to 5 and 6 to 11, deck 2's 12 to 23; point and caption elements are 0
  // and 1 for deck 1, 2 and 3 for deck 2.
  TimeGroup(frm, &times, 12 * i, 2 * i, 2 * i, 150, QStringLiteral("Elapsed"));
  TimeGroup(frm, &times, 12 * i + 6, 2 * i + 1, 2 * i + 1, 1815, QStringLiteral("Remaining"));

  controls::PictureBox& bpm = frm.picBPM.Load(i, jog);
  Dark(bpm);
  bpm.Move(1455, 1530, 1275, 315);
  const double bpmLefts[2][4] = {{-15, 225, 465, 720}, {0, 240, 480, 735}};
  for (int k = 0; k < 4; ++k) {
    // Digits 0 to 3 belong to deck 1 and 4 to 7 to deck 2, matching Deck::firstBPMDigit and the
    // drop codes below.
    controls::PictureBox& digit = frm.picBPMDigit.Load(4 * i + k, &bpm);
    digit.setBackColor(0);
    digit.Move(bpmLefts[i][k], 0, k == 3 && deck == 2 ? 210 : 270, 315);
    digit.setPicture(frm.imgTimerPics.ListImages(1).Picture);
  }
  // The BPM decimal point is Label1 element 5 or 6, a child of the deck's third BPM digit, so its
  // position is measured inside that digit.
  controls::Label& point = frm.Label1.Load(5 + i, &frm.picBPMDigit(4 * i + 2));
  Caption(point, QStringLiteral("."), 12, controls::RGB(0x8a, 0xd8, 0xff), controls::vbCenter);
  point.Move(195, 45, 90, 270);
  Caption(frm.Label2.Load(i, &bpm), QStringLiteral("BPM"), 6.5, face::kDimInk, controls::vbCenter);
  frm.Label2(i).Move(990, 60, 285, 255);

  controls::PictureBox& strip = frm.picSongProg.Load(i, jog);
  Dark(strip, face::kBack);
  strip.Move(615, 1965, 3015, 180);
  controls::PictureBox& bar = frm.picSongProgress.Load(i, &strip);
  Dark(bar);
  bar.Move(30, 30, 2955, deck == 1 ? 105 : 90);

  // The Cue and Play zones, and the Info corner.
  if (deck == 1) {
    // The index lists leave gaps (deck 1's Play has no 6 to 8); each listed element becomes one
    // strip, in list order from top to bottom.
    Strips(frm.lblPlayer1Stop, {0, 1, 2, 3, 4, 5, 6}, jog, 600, 2280, 2085, 3630);
    Strips(frm.lblPlayer1Play, {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14}, jog, 2130, 2235, 3630, 3645);
  } else {
    Strips(frm.lblPlayer2Stop, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, jog, 600, 2220, 2100, 3630);
    Strips(frm.lblPlayer2Play, {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13}, jog, 2130, 2115, 3645, 3630);
  }
  // Twelve Info hot spots per deck as {left, top, width, height}; deck 1's step right to left,
  // deck 2's left to right.
  static const double info[2][12][4] = {
      {{4050, 3000, 105, 1170}, {3990, 3120, 105, 1050}, {3930, 3225, 105, 945}, {3855, 3330, 105, 840},
       {3780, 3450, 105, 840}, {3690, 3555, 105, 840}, {3600, 3675, 105, 840}, {3510, 3750, 105, 840},
       {3420, 3810, 105, 840}, {3330, 3870, 105, 840}, {3210, 3900, 735, 270}, {3030, 4005, 600, 150}},
      {{90, 3030, 90, 1095}, {165, 3165, 90, 1095}, {255, 3285, 90, 1095}, {330, 3375, 90, 1095},
       {405, 3510, 90, 1095}, {480, 3630, 90, 1095}, {570, 3690, 90, 1095}, {660, 3765, 90, 1095},
       {750, 3825, 90, 1095}, {840, 3885, 90, 1095}, {885, 4035, 390, 105}, {660, 3945, 390, 105}}};
  auto& infoArray = deck == 1 ? frm.lblPlayer1Info : frm.lblPlayer2Info;
  for (int k = 0; k < 12; ++k) HotSpot(infoArray, k, jog, info[i][k][0], info[i][k][1], info[i][k][2], info[i][k][3]);
  for (int k = 0; k < 12; ++k) {
    // Each Info spot opens its own deck's info; the double-click handler is left empty, so a
    // double click runs nothing of its own.
    infoArray(k).Click = [&frm, deck] { InfoClick(frm, deck); };
    infoArray(k).DblClick = [] {};
  }
}

// The Play and Cue pieces of a deck raise the deck's button handlers.
void WireButtons(frmPlayer& frm, int deck) {
  auto& play = deck == 1 ? frm.lblPlayer1Play : frm.lblPlayer2Play;
  // Each piece of the zone, whatever its element number, raises the same deck handlers, so the
  // strips act together as one button.
  play.Each([&frm, deck](int, controls::Label& piece) {
    piece.MouseDown = [&frm, deck](int, int, float, float) { lblPlayerPlay_MouseDown(frm, deck); };
    piece.MouseUp = [&frm, deck](int, int, float, float) { lblPlayerPlay_MouseUp(frm, deck); };
    piece.Click = [&frm, deck] { lblPlayerPlay_Click(frm, deck); };
  });
  auto& cue = deck == 1 ? frm.lblPlayer1Stop : frm.lblPlayer2Stop;
  cue.Each([&frm, deck](int, controls::Label& piece) {
    piece.MouseDown = [&frm, deck](int, int, float, float) { lblPlayerStop_MouseDown(frm, deck); };
    piece.MouseUp = [&frm, deck](int, int, float, float) { lblPlayerStop_MouseUp(frm, deck); };
    piece.Click = [&frm, deck] { lblPlayerStop_Click(frm, deck); };
    piece.DblClick = [&frm, deck] { lblPlayerStop_DblClick(frm, deck); };
  });
}

// Every drop target of a deck hands the drop on with its deck code.
template <class T>
void DropsTo(frmPlayer& frm, controls::ControlArray<T>& array, std::function<int(int)> code) {
  array.Each([&frm, code](int index, T& control) {
    // The deck code is worked out once, when the handler is attached, from the element's index,
    // and captured by value.
    control.DragDrop = [&frm, deck = code(index)](const controls::DragSource& source, float, float) {
      PlayerDropped(frm, deck, source);
    };
  });
}

}  // namespace

// Both decks are built before any handler is attached, since WireButtons and DropsTo set handlers
// on the elements BuildDeck loads.
void BuildDeckFace(frmPlayer& frm) {
  BuildDeck(frm, 1);
  BuildDeck(frm, 2);
  WireButtons(frm, 1);
  WireButtons(frm, 2);

  // For arrays with one element per deck, the element number is already the drop code: 0 for deck
  // 1, 1 for deck 2, not the deck numbers used elsewhere.
  const auto byElement = [](int index) { return index; };
  DropsTo(frm, frm.lblPlayer1Info, [](int) { return 0; });
  DropsTo(frm, frm.lblPlayer1Play, [](int) { return 0; });
  DropsTo(frm, frm.lblPlayer1Stop, [](int) { return 0; });
  DropsTo(frm, frm.lblPlayer2Info, [](int) { return 1; });
  DropsTo(frm, frm.lblPlayer2Play, [](int) { return 1; });
  DropsTo(frm, frm.lblPlayer2Stop, [](int) { return 1; });
  for (auto* array : {&frm.picPlayerStatus, &frm.picPlayerTimes, &frm.picSongProg, &frm.picSongProgress, &frm.picBPM})
    DropsTo(frm, *array, byElement);
  DropsTo(frm, frm.Label2, byElement);
  DropsTo(frm, frm.picBPMDigit, [](int index) { return index <= 3 ? 0 : 1; });
  // Deck 1 owns digits 0 to 11, both its groups, so element 12, deck 2's first Elapsed digit,
  // drops to deck 2.
  DropsTo(frm, frm.picDigit, [](int index) { return index <= 11 ? 0 : 1; });
  DropsTo(frm, frm.lblPlayerTitle, [](int index) { return index <= 1 ? 0 : 1; });
  DropsTo(frm, frm.lblTimerTitles, [](int index) { return index <= 1 ? 0 : 1; });
  // Element 5 is the point among deck 1's BPM digits: it loads deck 1. A
  // song dropped on deck 1's face must not start loading deck 2, which may
  // be the one playing to the room.
  DropsTo(frm, frm.Label1, [](int index) { return index <= 1 || index == 5 ? 0 : 1; });
  frm.picJog.Each([&frm](int index, controls::PictureBox& jog) {
    jog.DragDrop = [&frm, index](const controls::DragSource& source, float, float) {
      // A drop on a deck whose controls are off turns them on before the song is handed over; the
      // jog's element number is its drop code.
      if (index == 0 && frm.DeckP1.bControlsOff) mixer::TurnOnPlayer1Controls(frm);
      if (index == 1 && frm.DeckP2.bControlsOff) mixer::TurnOnPlayer2Controls(frm);
      PlayerDropped(frm, index, source);
    };
  });
}

}  // namespace player::decks
