// The window of a list view: a QTreeView over the list's rows (uniform row
// heights, no widgets per row, no sorting of its own) that raises the list's
// events and keeps the selection the same on both sides.
//
// Changes to the rows reach the view in batches: the list records them, and
// Sync() tells the view when control returns to the event loop, or at once
// when code needs the view current (Refresh, EnsureVisible, SetFocus). So a
// loader that adds 100,000 rows one by one costs the view one insertion.
//
// Mouse events come in the order MouseDown, ItemClick (a left click on a
// row), MouseUp, Click; a double click raises DblClick. A click on a column
// header raises ColumnClick; the list's owner decides how to sort.
#pragma once
#include <QTreeView>

#include "platform/controls/Control.h"

namespace controls {

class ListView;
class ListViewModel;

class ListViewWidget final : public Control<QTreeView> {
  Q_OBJECT
 public:
  ListViewWidget(ListView& list, QWidget* parent);
  ~ListViewWidget() override;

  ListView& List() const { return list_; }

  // What the list tells its view; the view hears of it at the next Sync().
  void RowsAppended() { schedule(); }
  void RowInserted(int row);
  void RowRemoved(int row);
  void RowsReplaced();
  void RowChanged(int row);
  void ColumnsChanged();
  void SelectionChanged();
  void ColorsChanged();

  // Tells the view of every change recorded since the last sync.
  void Sync();
  // Scrolls just far enough to show row `row` (0-based).
  void ShowRow(int row);
  // Whether Sync() has changes to tell.
  bool SyncPending() const { return posted_; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  friend class ListView;
  void schedule();
  bool clean(int rowsBefore) const;
  void applyColumns();
  void applyColors();
  void pushSelection();
  void takeSelection(const QItemSelection& selected, const QItemSelection& deselected);
  void takeCurrent(const QModelIndex& current);
  void columnResized(int section, int oldSize, int newSize);
  void dispatch(QMouseEvent* event);

  ListView& list_;
  ListViewModel* model_;
  bool posted_ = false;
  bool resetPending_ = false;
  bool selectionPending_ = false;
  int dirtyFirst_ = -1, dirtyLast_ = -1;
  bool applying_ = false;     // the view is being told: its echoes are not news
  bool dragStarted_ = false;  // a MouseMove handler started a drag
};

}  // namespace controls
