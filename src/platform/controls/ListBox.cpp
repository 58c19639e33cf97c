/*
 * Wraps a single-selection list so that any change of the current row raises Click. The filling_
 * flag, set around AddItem, Clear and the focus change, keeps those changes from raising it.
 * setListIndex also raises Click when the row stays the same.
 */
#include "platform/controls/ListBox.h"

#include "platform/controls/ItemRows.h"

namespace controls {

ListBox::ListBox(QWidget* parent) : Control<QListWidget>(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideRight);
  setItemDelegate(new ItemRows(this));
  // A choice by mouse or keyboard moves the current row; so does code.
  QObject::connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means nothing is selected, so clearing the selection never reaches Click.
    if (!filling_ && row >= 0 && Click) Click();
  });
}

void ListBox::AddItem(const QString& item) {
  filling_ = true;
  addItem(item);
  filling_ = false;
}

void ListBox::Clear() {
  filling_ = true;
  clear();
  filling_ = false;
}

QString ListBox::List(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->text() : QString();
}

void ListBox::setListIndex(int index) {
  if (index < 0) return setCurrentRow(-1);
  // Setting the row it already has emits no currentRowChanged, so Click runs here directly.
  if (index == currentRow()) {
    if (Click) Click();
    return;
  }
  setCurrentRow(index);
}

void ListBox::focusInEvent(QFocusEvent* event) {
  const int before = currentRow();
  filling_ = true;
  QListWidget::focusInEvent(event);
  if (before < 0 && currentRow() >= 0) setCurrentRow(-1);
  filling_ = false;
}

QString ListBox::Text() const { return List(currentRow()); }

}  // namespace controls
