/*
 * Keeps each setting button's value as a widget property and picks the released image that shows
 * that value, from a table of the six buttons' image pairs.
 */
#include "player/panels/ButtonStates.h"

#include "player/window/frmPlayer.h"

namespace player::panels {
namespace {

constexpr const char* kValueProperty = "buttonValue";

struct StateImages {
  int Index, A, B;
};
constexpr StateImages kStates[] = {{51, 124, 126}, {53, 104, 106}, {87, 84, 86},
                                   {136, 42, 44},  {150, 209, 211}, {152, 209, 211}};

const StateImages* Find(int Index) {
  for (const StateImages& s : kStates)
    if (s.Index == Index) return &s;
  return nullptr;
}

}  // namespace

bool IsStateButton(int Index) { return Find(Index) != nullptr; }

int ReleasedImageOf(int Index, int value) {
  const StateImages* s = Find(Index);
  if (!s) return 0;
  // Button 136's Auto-DJ-on value has its own image, outside its A/B pair.
  if (Index == 136 && value == kAutoDJIsOn) return 46;
  // Any value other than kValueB shows image A: button 53 shows image 106 for value 1 and image
  // 104 for value 0.
  return value == kValueB ? s->B : s->A;
}

int ButtonValue(frmPlayer& frm, int Index) {
  // A button that was never given a value has no property, which reads as 0, that is, kValueA.
  return frm.picPLMenu()(Index).property(kValueProperty).toInt();
}

void ShowButtonValue(frmPlayer& frm, int Index, int value) {
  controls::PictureBox& button = frm.picPLMenu()(Index);
  button.setProperty(kValueProperty, value);
  button.setPicture(frm.imgButtons.ListImages(ReleasedImageOf(Index, value)).Picture);
}

}  // namespace player::panels
