// A combo box: a drop-down list (Style 2: pick an item only) or a drop-down
// combo (Style 0: the text can also be typed).
// Click runs when the DJ picks an item and every time code sets ListIndex to
// an item, even the one already selected, as the load relies on to apply
// stored options. Setting ListIndex to -1 clears the selection without a
// Click. Items are numbered from 0; ListIndex is -1 without a selection.
#pragma once
#include <QComboBox>

#include "platform/controls/Control.h"
#include "platform/controls/KeyEvents.h"
#include "platform/controls/MouseEvents.h"

namespace controls {

enum ComboStyle : int { vbComboDropdown = 0, vbComboDropdownList = 2 };

class ComboBox : public Control<QComboBox>, public KeyEvents {
 public:
  explicit ComboBox(QWidget* parent = nullptr, int style = vbComboDropdownList);

  int Style() const { return isEditable() ? vbComboDropdown : vbComboDropdownList; }

  // Adds `item` at the end, or before position `index`.
  void AddItem(const QString& item, int index = -1);
  // These raise error 381 "Invalid property array index" for a position
  // that holds no item.
  void RemoveItem(int index);
  QString List(int index) const;
  void Clear();
  int ListCount() const { return count(); }

  int ListIndex() const { return currentIndex(); }
  // Raises error 380 "Invalid property value" for an index below -1 or
  // beyond the last item.
  void setListIndex(int index);

  // The edit text of a drop-down combo, the selected item of a list.
  QString Text() const { return currentText(); }
  // A list selects the item with this exact text; when it has none, error 383
  // "'Text' property is read-only" is raised, as the lists did.
  void setText(const QString& text);

  ClickHandler Click;
  ClickHandler Change;  // the typed text of a drop-down combo changed
  // The box takes or loses the keyboard focus; its own drop-down list
  // opening and closing is neither.
  ClickHandler GotFocus;
  ClickHandler LostFocus;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  // The edit field of a drop-down combo takes the keys before the box does.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool handleKeyPress(QKeyEvent* event);
  // The keyboard focus is in the box's own drop-down list.
  bool FocusInOwnList() const;
};

}  // namespace controls
