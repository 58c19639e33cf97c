/*
 * Checks ControlArray, which holds controls under sparse integer indices. Load creates a control
 * at an index, or returns the existing one; Unload and Exists manage holes; and a missing index
 * throws. Each visits controls in ascending index order. Wire applies an event setup both to
 * controls already loaded and to later loads. Ownership follows the parent widget when there is
 * one.
 */
#include "MouseSender.h"
#include "platform/controls/ControlArray.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "support/VelmoraTest.h"

namespace {

using namespace controls;

class ControlArrayTest : public testing_support::VelmoraTest {};

// Five loads give a count of 5 but an upper bound of 162. Reaching the hole at 9 throws
// kErrNoSuchControl. After unloading 8, Each visits 0, 146, 147, 162.
TEST_F(ControlArrayTest, HoldsControlsByIndexWithGaps) {
  QWidget window;
  ControlArray<PictureBox> picPLMenu(&window);
  for (int index : {0, 8, 146, 147, 162}) picPLMenu.Load(index);
  EXPECT_EQ(picPLMenu.Count(), 5);
  EXPECT_EQ(picPLMenu.LBound(), 0);
  EXPECT_EQ(picPLMenu.UBound(), 162);
  EXPECT_EQ(picPLMenu(146).Index(), 146);
  EXPECT_EQ(picPLMenu(146).parentWidget(), &window);
  EXPECT_TRUE(picPLMenu.Exists(8));
  EXPECT_FALSE(picPLMenu.Exists(9));
  EXPECT_EQ(&picPLMenu.Load(8), &picPLMenu(8)) << "loading twice gives the same control";
  try {
    picPLMenu(9);
    ADD_FAILURE() << "a hole gave a control";
  } catch (const platform::VbError& e) {
    EXPECT_EQ(e.Number, kErrNoSuchControl);
    EXPECT_EQ(e.Description, "Control array element '9' doesn't exist");
  }
  picPLMenu.Unload(8);
  EXPECT_FALSE(picPLMenu.Exists(8));
  QList<int> order;
  picPLMenu.Each([&](int index, PictureBox&) { order << index; });
  EXPECT_EQ(order, QList<int>({0, 146, 147, 162}));
}

// The wiring reaches 146, loaded before it, and 147, loaded after. Each handler captures its own
// index, so presses on 147 then 146 record them in that order.
TEST_F(ControlArrayTest, EventsCarryTheIndexOfControlsLoadedBeforeAndAfterWiring) {
  ControlArray<PictureBox> picPLMenu;
  picPLMenu.Load(146).Move(0, 0, 300, 300);
  QList<int> downs;
  picPLMenu.Wire([&](int Index, PictureBox& box) {
    box.MouseDown = [&downs, Index](int, int, float, float) { downs << Index; };
  });
  picPLMenu.Load(147).Move(0, 0, 300, 300);
  controls_test::press(picPLMenu(147), {1, 1});
  controls_test::press(picPLMenu(146), {1, 1});
  EXPECT_EQ(downs, QList<int>({147, 146}));
}

// Destroying the window deletes its labels, and the array then reports a count of 0 and an upper
// bound of -1. Destroying an array first removes its labels from a parent that lives on.
TEST_F(ControlArrayTest, TheContainerOrTheArrayMayGoFirst) {
  auto window = std::make_unique<QWidget>();
  ControlArray<Label> lblPlaylistInfo(window.get());
  lblPlaylistInfo.Load(11);
  lblPlaylistInfo.Load(13);
  window.reset();  // the labels go with their window
  EXPECT_FALSE(lblPlaylistInfo.Exists(11));
  EXPECT_EQ(lblPlaylistInfo.Count(), 0);
  EXPECT_EQ(lblPlaylistInfo.UBound(), -1);

  QWidget other;
  {
    ControlArray<Label> labels(&other);
    labels.Load(1);
  }
  EXPECT_TRUE(other.findChildren<Label*>().isEmpty());
}

}  // namespace
