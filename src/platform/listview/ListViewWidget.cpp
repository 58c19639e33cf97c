#include "platform/listview/ListViewWidget.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include "platform/controls/ItemRows.h"
#include "platform/controls/SelectionColors.h"
#include "platform/listview/ListView.h"
#include "platform/listview/ListViewModel.h"

namespace controls {
namespace {

// Sets a flag for the length of a scope.
class Raise {
 public:
  explicit Raise(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
  ~Raise() { flag_ = was_; }

 private:
  bool& flag_;
  bool was_;
};

}  // namespace

ListViewWidget::ListViewWidget(ListView& list, QWidget* parent)
    : Control<QTreeView>(parent), list_(list), model_(new ListViewModel(list, this)) {
  setObjectName(list.Name());
  setUniformRowHeights(true);
  setRootIsDecorated(false);
  setItemsExpandable(false);
  setSortingEnabled(false);
  setDragEnabled(false);
  setAllColumnsShowFocus(true);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(list.MultiSelect() ? ExtendedSelection : SingleSelection);
  setEditTriggers(NoEditTriggers);
  setItemDelegate(new ItemRows(this));
  header()->setSectionsMovable(false);
  header()->setSectionsClickable(true);
  header()->setStretchLastSection(false);
  setModel(model_);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &ListViewWidget::takeSelection);
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { takeCurrent(current); });
  connect(header(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (list_.ColumnClick && section >= 0 && section < list_.ColumnHeaders.Count())
      list_.ColumnClick(list_.ColumnHeaders(section + 1));
  });
  connect(header(), &QHeaderView::sectionResized, this, &ListViewWidget::columnResized);
  resetPending_ = true;
  Sync();
  applyColors();
}

ListViewWidget::~ListViewWidget() = default;

void ListViewWidget::schedule() {
  if (posted_) return;
  posted_ = true;
  QTimer::singleShot(0, this, &ListViewWidget::Sync);
}

bool ListViewWidget::clean(int rowsBefore) const {
  return !resetPending_ && dirtyFirst_ < 0 && model_->Shown() == rowsBefore;
}

void ListViewWidget::RowInserted(int row) {
  if (clean(list_.rows_.Count() - 1)) {
    Raise guard(applying_);
    model_->ShowInserted(row);
  } else {
    resetPending_ = true;
  }
  schedule();
}

void ListViewWidget::RowRemoved(int row) {
  if (clean(list_.rows_.Count() + 1)) {
    Raise guard(applying_);
    model_->ShowRemoved(row);
  } else {
    resetPending_ = true;
  }
  // The view moves its current row off a removed one and may select it on
  // its own; the list's selection is what it must show.
  selectionPending_ = true;
  schedule();
}

void ListViewWidget::RowsReplaced() {
  resetPending_ = true;
  schedule();
}

void ListViewWidget::RowChanged(int row) {
  if (row >= model_->Shown()) return;  // the view will read it when it hears of the row
  if (dirtyFirst_ < 0 || row < dirtyFirst_) dirtyFirst_ = row;
  if (row > dirtyLast_) dirtyLast_ = row;
  schedule();
}

void ListViewWidget::ColumnsChanged() { RowsReplaced(); }

void ListViewWidget::SelectionChanged() {
  setSelectionMode(list_.MultiSelect() ? ExtendedSelection : SingleSelection);
  selectionPending_ = true;
  schedule();
}

void ListViewWidget::ColorsChanged() {
  applyColors();
  viewport()->update();
}

void ListViewWidget::Sync() {
  posted_ = false;
  Raise guard(applying_);
  if (resetPending_) {
    resetPending_ = false;
    dirtyFirst_ = dirtyLast_ = -1;
    const int scrolled = verticalScrollBar()->value();
    model_->ShowAll();
    applyColumns();
    executeDelayedItemsLayout();
    verticalScrollBar()->setValue(scrolled);
    selectionPending_ = true;
  } else {
    model_->ShowAppended();
    if (dirtyFirst_ >= 0) model_->ShowChanged(dirtyFirst_, dirtyLast_);
    dirtyFirst_ = dirtyLast_ = -1;
  }
  if (selectionPending_) pushSelection();
}

void ListViewWidget::ShowRow(int row) {
  Sync();
  scrollTo(model_->index(row, 0), EnsureVisible);
}

void ListViewWidget::applyColumns() {
  for (int k = 0; k < list_.ColumnHeaders.Count(); ++k) {
    const double twips = list_.ColumnHeaders(k + 1).Width();
    setColumnHidden(k, twips <= 0);
    if (twips > 0) setColumnWidth(k, TwipsToPixels(twips));
  }
}

void ListViewWidget::applyColors() {
  QPalette colors = palette();
  colors.setColor(QPalette::Base, ToQColor(list_.BackColor()));
  colors.setColor(QPalette::Text, ToQColor(list_.ForeColor()));
  SetSelectionColors(colors);
  setPalette(colors);
}

void ListViewWidget::pushSelection() {
  selectionPending_ = false;
  const int count = std::min(list_.rows_.Count(), model_->Shown());
  const int last = model_->columnCount() - 1;
  QItemSelection selection;
  if (last >= 0) {
    for (int row = 0; row < count; ++row) {
      if (!list_.rows_.Selected(row)) continue;
      int end = row;
      while (end + 1 < count && list_.rows_.Selected(end + 1)) ++end;
      selection.select(model_->index(row, 0), model_->index(end, last));
      row = end;
    }
  }
  selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
  // The focus row is outlined; a list without one shows no outline.
  if (list_.current_ >= 0 && list_.current_ < count)
    selectionModel()->setCurrentIndex(model_->index(list_.current_, 0), QItemSelectionModel::NoUpdate);
  else if (list_.current_ < 0)
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListViewWidget::takeSelection(const QItemSelection& selected, const QItemSelection& deselected) {
  if (applying_) return;
  const int count = list_.rows_.Count();
  for (const QItemSelectionRange& range : deselected)
    for (int row = range.top(); row <= range.bottom() && row < count; ++row) list_.selectRow(row, false);
  for (const QItemSelectionRange& range : selected)
    for (int row = range.top(); row <= range.bottom() && row < count; ++row) list_.selectRow(row, true);
  // A click on the list's empty part, or with Ctrl on its highlighted row,
  // would leave it with an outlined row and none chosen, and the DJ's next
  // command would act on nothing he can see. The row stays chosen, as the
  // song lists' focus poll keeps it.
  if (!list_.multiSelect_ && list_.selectedCount_ == 0 && list_.current_ >= 0 && list_.current_ < count) {
    list_.selectRow(list_.current_, true);
    selectionPending_ = true;
    schedule();
  }
}

void ListViewWidget::takeCurrent(const QModelIndex& current) {
  if (applying_ || !current.isValid() || current.row() >= list_.rows_.Count()) return;
  list_.current_ = current.row();
}

void ListViewWidget::columnResized(int section, int, int newSize) {
  if (applying_ || section >= list_.ColumnHeaders.Count()) return;
  list_.ColumnHeaders(section + 1).width_ = PixelsToTwips(newSize);
}

void ListViewWidget::dispatch(QMouseEvent* event) {
  const QPointF at = toScale(viewport()->mapTo(this, event->position().toPoint()));
  list_.dispatchMouse(*event, at, rect().contains(viewport()->mapTo(this, event->position().toPoint())));
}

void ListViewWidget::mousePressEvent(QMouseEvent* event) {
  Sync();
  QTreeView::mousePressEvent(event);
  dispatch(event);
}

void ListViewWidget::mouseMoveEvent(QMouseEvent* event) {
  dragStarted_ = false;
  dispatch(event);
  // A drag the handler started has run to its end: the press it began with
  // is over, and the view must not go on selecting as if it were held.
  if (!dragStarted_) QTreeView::mouseMoveEvent(event);
}

void ListViewWidget::mouseReleaseEvent(QMouseEvent* event) {
  QTreeView::mouseReleaseEvent(event);
  const QModelIndex hit = indexAt(event->position().toPoint());
  if (event->button() == Qt::LeftButton && hit.isValid() && list_.ItemClick &&
      hit.row() < list_.rows_.Count())
    list_.ItemClick(ListItem(list_, hit.row()));
  dispatch(event);
}

void ListViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  QTreeView::mouseDoubleClickEvent(event);
  dispatch(event);
}

void ListViewWidget::keyPressEvent(QKeyEvent* event) {
  Sync();
  if (list_.dispatchKeyPress(*event).swallowed) return event->accept();
  QTreeView::keyPressEvent(event);
}

void ListViewWidget::keyReleaseEvent(QKeyEvent* event) {
  if (list_.dispatchKeyRelease(*event)) return event->accept();
  QTreeView::keyReleaseEvent(event);
}

void ListViewWidget::focusInEvent(QFocusEvent* event) {
  {
    // Taking the focus chooses no row. The view makes its first row current
    // when none is; a list that names no row (the notes after their load)
    // keeps naming none, and keeps showing none.
    Raise guard(applying_);
    QTreeView::focusInEvent(event);
    if (list_.current_ < 0 && currentIndex().isValid()) pushSelection();
  }
  if (list_.GotFocus) list_.GotFocus();
}

void ListViewWidget::focusOutEvent(QFocusEvent* event) {
  QTreeView::focusOutEvent(event);
  if (list_.LostFocus) list_.LostFocus();
}

}  // namespace controls
