// A list box: entries numbered from 0, ListIndex -1 without a selection,
// and Click whenever an entry is chosen, with the mouse, the keyboard or by
// code setting ListIndex.
#pragma once
#include <QListWidget>

#include "platform/controls/Control.h"
#include "platform/controls/MouseEvents.h"

namespace controls {

class ListBox : public Control<QListWidget> {
 public:
  explicit ListBox(QWidget* parent = nullptr);

  void AddItem(const QString& item);
  void Clear();
  int ListCount() const { return count(); }
  QString List(int index) const;

  int ListIndex() const { return currentRow(); }
  // Selects entry `index` and runs Click (-1 clears without a Click).
  void setListIndex(int index);
  // The selected entry's text, "" without a selection.
  QString Text() const;

  ClickHandler Click;

 protected:
  // Taking the focus selects nothing (the view would select the first entry).
  void focusInEvent(QFocusEvent* event) override;

 private:
  bool filling_ = false;  // no Click while the list changes under code
};

}  // namespace controls
