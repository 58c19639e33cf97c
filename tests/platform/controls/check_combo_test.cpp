/*
 * Checks when the CheckBox, ComboBox and CommandButton wrappers run their Click callbacks, when
 * they reject values with numbered VbError exceptions, and how the combo box filters its focus
 * events. errorOf turns a thrown VbError into its number, so a rejected setter can be compared
 * like any other value. Every test builds its own controls. One test uses a real shown window and
 * first waits for it to become active, because its focus changes need an active window.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFocusEvent>

#include "platform/controls/CheckBox.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/CommandButton.h"
#include "platform/controls/ControlErrors.h"
#include "support/VelmoraTest.h"

namespace {

using namespace controls;

class CheckComboTest : public testing_support::VelmoraTest {};

// Returns 0 when the step throws nothing; exceptions other than VbError pass through.
int errorOf(const std::function<void()>& step) {
  try {
    step();
  } catch (const platform::VbError& e) {
    return e.Number;
  }
  return 0;
}

// Click runs only on a change, seeing checked (1), grayed (2), then unchecked (0). Value 3 is
// rejected and leaves the value unchanged.
TEST_F(CheckComboTest, SettingACheckBoxValueRunsClickOnlyWhenItChanges) {
  CheckBox check;
  QList<int> seen;
  check.Click = [&] { seen << check.Value(); };
  check.setValue(vbChecked);
  check.setValue(vbChecked);  // unchanged: no Click
  check.setValue(vbGrayed);
  check.setValue(vbUnchecked);
  EXPECT_EQ(seen, QList<int>({1, 2, 0}));
  EXPECT_EQ(check.checkState(), Qt::Unchecked);
  EXPECT_EQ(errorOf([&] { check.setValue(3); }), kErrInvalidPropertyValue);
  EXPECT_EQ(check.Value(), vbUnchecked);
}

// From grayed, a click goes to checked and the next to unchecked. The three Clicks are one for
// setValue(vbGrayed) and one for each click().
TEST_F(CheckComboTest, TheDJsClickTogglesBetweenCheckedAndUnchecked) {
  CheckBox check;
  int clicks = 0;
  check.Click = [&] { ++clicks; };
  check.setValue(vbGrayed);
  check.click();
  EXPECT_EQ(check.Value(), vbChecked);
  check.click();
  EXPECT_EQ(check.Value(), vbUnchecked);
  EXPECT_EQ(clicks, 3);
}

// Click runs on every valid index, even a repeat, but not for -1. Index 3 is past the last item
// (2), and both it and -2 are rejected without a Click.
TEST_F(CheckComboTest, SettingListIndexRunsClickEveryTime) {
  ComboBox combo;
  for (const char* item : {"Off", "Deck 1", "Deck 2"}) combo.AddItem(item);
  EXPECT_EQ(combo.ListIndex(), -1) << "adding items selects none";
  QList<int> seen;
  combo.Click = [&] { seen << combo.ListIndex(); };
  combo.setListIndex(1);
  combo.setListIndex(1);  // the same item again: Click again
  combo.setListIndex(-1);  // clearing: no Click
  EXPECT_EQ(seen, QList<int>({1, 1}));
  EXPECT_EQ(combo.ListIndex(), -1);
  EXPECT_EQ(errorOf([&] { combo.setListIndex(3); }), kErrInvalidPropertyValue);
  EXPECT_EQ(errorOf([&] { combo.setListIndex(-2); }), kErrInvalidPropertyValue);
  EXPECT_EQ(seen.size(), 2);
}

// Text "B" selects item "b" regardless of case, as a code change with no Click. The activated
// signal counts as the DJ's choice. In this list style, text that matches no item is rejected.
TEST_F(CheckComboTest, TheDJsChoiceRunsClickButCodeChangesOtherwiseDoNot) {
  ComboBox combo;
  combo.AddItem("a");
  combo.AddItem("b");
  int clicks = 0;
  combo.Click = [&] { ++clicks; };
  combo.setText("B");  // a list selects the item, as code, without Click
  EXPECT_EQ(combo.ListIndex(), 1);
  EXPECT_EQ(clicks, 0);
  emit combo.activated(0);  // what the pop-up sends when the DJ picks
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(errorOf([&] { combo.setText("c"); }), kErrTextReadOnly);
}

// The box's own drop-down list taking the focus and giving it back is no
// focus change of the box.
TEST_F(CheckComboTest, FocusEventsLeaveOutTheBoxsOwnDropDown) {
  // Focus moves with PopupFocusReason are dropped, so only the tab-in and the mouse-out reach the
  // callbacks.
  ComboBox combo;
  QList<QString> seen;
  combo.GotFocus = [&] { seen << "got"; };
  combo.LostFocus = [&] { seen << "lost"; };
  for (auto [type, reason] : {std::pair{QEvent::FocusIn, Qt::TabFocusReason},
                              std::pair{QEvent::FocusOut, Qt::PopupFocusReason},
                              std::pair{QEvent::FocusIn, Qt::PopupFocusReason},
                              std::pair{QEvent::FocusOut, Qt::MouseFocusReason}}) {
    QFocusEvent event(type, reason);
    QCoreApplication::sendEvent(&combo, &event);
  }
  EXPECT_EQ(seen, QList<QString>({"got", "lost"}));
}

// The same with Qt's own drop-down list: opening it the first time moves
// the focus into the list for an ordinary reason, not the pop-up's.
TEST_F(CheckComboTest, OpeningAndClosingTheDropDownIsNoFocusChangeOfTheBox) {
  // Waits up to ten seconds for the window to become active. The pop-up is opened twice, and
  // neither opening nor closing it reports anything; only moving focus to the other button gives
  // "lost".
  QWidget window;
  auto* combo = new ComboBox(&window);
  combo->AddItem("a");
  combo->AddItem("b");
  auto* other = new CommandButton(&window);
  other->move(0, 40);
  window.show();
  window.activateWindow();
  for (QDeadlineTimer wait(10000); !window.isActiveWindow() && !wait.hasExpired();) QApplication::processEvents();
  ASSERT_TRUE(window.isActiveWindow());
  other->setFocus(Qt::MouseFocusReason);
  QStringList seen;
  combo->GotFocus = [&] { seen << "got"; };
  combo->LostFocus = [&] { seen << "lost"; };
  combo->setFocus(Qt::MouseFocusReason);
  for (int opening = 0; opening < 2; ++opening) {
    combo->showPopup();
    ASSERT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
  }
  EXPECT_EQ(seen.join(' ').toStdString(), "got");
  other->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(seen.join(' ').toStdString(), "got lost");
}

// Inserting "a" at 0 and "c" at 2 around "b" gives a, b, c. Index 3 is out of range for reading
// and removing, and position 5 is beyond the count of 3 for adding. Clearing also resets the
// selection to -1.
TEST_F(CheckComboTest, ItemsAreNumberedFromZeroAndBadPositionsFailCleanly) {
  ComboBox combo;
  combo.AddItem("b");
  combo.AddItem("a", 0);
  combo.AddItem("c", 2);
  EXPECT_EQ(combo.ListCount(), 3);
  EXPECT_EQ(combo.List(0), "a");
  EXPECT_EQ(combo.List(2), "c");
  EXPECT_EQ(combo.List(-1), "") << "no selection in a list";
  EXPECT_EQ(errorOf([&] { combo.List(3); }), kErrInvalidArrayIndex);
  EXPECT_EQ(errorOf([&] { combo.RemoveItem(3); }), kErrInvalidArrayIndex);
  EXPECT_EQ(errorOf([&] { combo.AddItem("x", 5); }), kErrInvalidArrayIndex);
  combo.RemoveItem(1);
  EXPECT_EQ(combo.List(1), "c");
  combo.Clear();
  EXPECT_EQ(combo.ListCount(), 0);
  EXPECT_EQ(combo.ListIndex(), -1);
}

// The drop-down style keeps typed text that matches no item. Adding an item does not select it,
// and selecting index 0 replaces the text.
TEST_F(CheckComboTest, ADropDownComboKeepsTypedText) {
  ComboBox combo(nullptr, vbComboDropdown);
  EXPECT_EQ(combo.Style(), vbComboDropdown);
  combo.setText("Rock");
  combo.AddItem("Pop");
  EXPECT_EQ(combo.Text(), "Rock");
  EXPECT_EQ(combo.ListIndex(), -1);
  combo.setListIndex(0);
  EXPECT_EQ(combo.Text(), "Pop");
}

// Press on a disabled button runs no Click, so only the first press counts.
TEST_F(CheckComboTest, AButtonPressRunsClickUnlessDisabled) {
  CommandButton button;
  button.setCaption("OK");
  int clicks = 0;
  button.Click = [&] { ++clicks; };
  button.Press();
  button.setEnabled(false);
  button.Press();
  EXPECT_EQ(clicks, 1);
  button.setDefault(true);
  button.setCancel(true);
  EXPECT_TRUE(button.Default());
  EXPECT_TRUE(button.Cancel());
  button.setCancel(false);
  EXPECT_FALSE(button.Cancel());
}

}  // namespace
