#include "platform/listview/ListView.h"

#include <algorithm>

#include "platform/VbError.h"
#include "platform/controls/Drag.h"
#include "platform/listview/ListViewWidget.h"

namespace controls {
namespace {

[[noreturn]] void outOfBounds() {
  throw platform::VbError(kErrIndexOutOfBounds, QStringLiteral("Index out of bounds"));
}

[[noreturn]] void invalidProperty() {
  throw platform::VbError(kErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
}

}  // namespace

// --- rows -------------------------------------------------------------------

ListItem ListView::Items::operator()(int i) const { return ListItem(owner_, owner_.checkedRow(i - 1)); }

ListItem ListView::Items::Add(const QString& text) { return Add(QStringView(text)); }

ListItem ListView::Items::Add(QStringView text) {
  owner_.rows_.Append(text);
  if (owner_.view_) owner_.view_->RowsAppended();
  // The first row of an empty list takes the focus and the highlight, so a
  // freshly filled list has a selected row before anything is clicked, and
  // the DJ sees which one it is.
  if (owner_.rows_.Count() == 1) {
    owner_.selectRow(0, true);
    owner_.setCurrent(0);
  }
  return ListItem(owner_, owner_.rows_.Count() - 1);
}

ListItem ListView::Items::Add(int index, const QString& text) {
  if (index < 1 || index > Count() + 1) outOfBounds();
  const int row = index - 1;
  if (row == Count()) return Add(text);
  owner_.rows_.Insert(row, text);
  if (owner_.current_ >= row) ++owner_.current_;
  if (owner_.view_) owner_.view_->RowInserted(row);
  return ListItem(owner_, row);
}

void ListView::Items::SubItemColumn(int j, int first, std::span<QStringView> texts) const {
  if (texts.empty()) return;
  owner_.checkedRow(first - 1 + static_cast<int>(texts.size()) - 1);
  int row = owner_.checkedRow(first - 1);
  // Within the columns every row reads the sub-item; beyond them, only a
  // row that holds it.
  const bool everyRow = j >= 1 && j < owner_.ColumnHeaders.Count();
  for (QStringView& text : texts) {
    if (!everyRow && (j < 1 || j >= owner_.rows_.CellCount(row))) invalidProperty();
    text = owner_.rows_.Cell(row++, j);
  }
}

void ListView::Items::Remove(int i) {
  const int row = owner_.checkedRow(i - 1);
  const bool wasSelected = owner_.rows_.Selected(row);
  if (wasSelected) --owner_.selectedCount_;
  owner_.rows_.Remove(row);
  const int left = owner_.rows_.Count();
  // The focus, and a single selection with it, pass to the row that takes
  // the removed one's place (the new last row when it was the last), as the
  // list's window shows it: a song that leaves its list hands the selection
  // to the next song.
  const int next = left > 0 ? std::min(row, left - 1) : -1;
  if (owner_.current_ == row) owner_.current_ = next;
  else if (owner_.current_ > row) --owner_.current_;
  if (wasSelected && !owner_.multiSelect_ && next >= 0) {
    owner_.selectRow(next, true);
    owner_.current_ = next;
  }
  if (owner_.view_) owner_.view_->RowRemoved(row);
}

void ListView::Items::Remove(std::span<const int> rows) {
  if (rows.empty()) return;
  for (size_t k = 0; k < rows.size(); ++k) {
    owner_.checkedRow(rows[k] - 1);
    if (k > 0 && rows[k] <= rows[k - 1]) outOfBounds();
  }
  ListView& list = owner_;
  const int count = list.rows_.Count();
  std::vector<bool> going(static_cast<size_t>(count));
  for (int i : rows) going[static_cast<size_t>(i - 1)] = true;
  // The focus and the selection move as the rows go one by one, the last
  // first; rows keep their places until all are gone, so `current` counts
  // the places of the rows as they stand now.
  int current = list.current_;
  int left = count;
  for (size_t k = rows.size(); k-- > 0;) {
    const int row = rows[k] - 1;
    --left;
    const bool handsSelection = list.rows_.Selected(row) && !list.multiSelect_;
    if (list.rows_.Selected(row)) {
      list.rows_.SetSelected(row, false);
      --list.selectedCount_;
    }
    if (current != row && !handsSelection) continue;
    if (left == 0) {
      current = -1;
      continue;
    }
    // The row that takes this one's place: the first after it that stays
    // (those after it that go are gone already), or, with none, the row
    // before it, now the last.
    int next = row + 1;
    while (next < count && going[static_cast<size_t>(next)]) ++next;
    if (next == count) next = row - 1;
    if (handsSelection) list.selectRow(next, true);
    current = next;
  }
  if (current >= 0) current -= static_cast<int>(std::lower_bound(rows.begin(), rows.end(), current + 1) - rows.begin());
  list.current_ = current;
  std::vector<int> places(rows.begin(), rows.end());
  for (int& place : places) --place;
  list.rows_.Remove(places);
  if (list.view_) list.view_->RowsReplaced();
}

void ListView::Items::Clear() {
  owner_.rows_.Clear();
  owner_.current_ = -1;
  owner_.selectedCount_ = 0;
  if (owner_.view_) owner_.view_->RowsReplaced();
}

int ListView::checkedRow(int row) const {
  if (row < 0 || row >= rows_.Count()) outOfBounds();
  return row;
}

void ListView::rowChanged(int row) {
  if (view_) view_->RowChanged(row);
}

void ListView::columnsChanged() {
  if (view_) view_->ColumnsChanged();
}

// --- selection --------------------------------------------------------------

std::optional<ListItem> ListView::SelectedItem() {
  if (selectedCount_ == 0) return std::nullopt;
  if (current_ >= 0 && rows_.Selected(current_)) return ListItem(*this, current_);
  for (int row = 0; row < rows_.Count(); ++row)
    if (rows_.Selected(row)) return ListItem(*this, row);
  return std::nullopt;
}

void ListView::setSelectedItem(std::optional<ListItem> item) {
  if (!item) {
    // No row at all: the focus goes too, so the view outlines none and the
    // next arrow key starts from the top.
    clearSelection();
    current_ = -1;
  } else {
    const int row = checkedRow(item->Index() - 1);
    if (!multiSelect_) clearSelection();
    selectRow(row, true);
    current_ = row;
  }
  if (view_) view_->SelectionChanged();
}

void ListView::setCurrent(int row) {
  current_ = row;
  if (view_) view_->SelectionChanged();
}

void ListView::selectRow(int row, bool on) {
  if (rows_.Selected(row) == on) return;
  rows_.SetSelected(row, on);
  selectedCount_ += on ? 1 : -1;
}

void ListView::clearSelection() {
  for (int row = 0; row < rows_.Count() && selectedCount_ > 0; ++row) selectRow(row, false);
}

void ListView::setMultiSelect(bool on) {
  multiSelect_ = on;
  if (view_) view_->SelectionChanged();
}

// --- sorting ----------------------------------------------------------------

void ListView::setSorted(bool on) {
  sorted_ = on;
  if (on) sortNow();
}

void ListView::setSortKey(int column) {
  sortKey_ = column;
  if (sorted_) sortNow();
}

void ListView::setSortOrder(int order) {
  sortOrder_ = order == lvwDescending ? lvwDescending : lvwAscending;
  if (sorted_) sortNow();
}

void ListView::sortNow() {
  if (rows_.Count() < 2 || sortKey_ < 0) return;
  putInOrder(rows_.SortOrder(sortKey_, sortOrder_ == lvwDescending));
}

void ListView::SortByRanks(std::span<const int> ranks) {
  if (static_cast<int>(ranks.size()) != rows_.Count())
    throw platform::VbError(kErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
  if (rows_.Count() < 2) return;
  putInOrder(ListRows::RankOrder(ranks, sortOrder_ == lvwDescending));
}

void ListView::putInOrder(const std::vector<int>& order) {
  if (current_ >= 0) {
    for (int k = 0; k < static_cast<int>(order.size()); ++k)
      if (order[static_cast<size_t>(k)] == current_) {
        current_ = k;
        break;
      }
  }
  rows_.Permute(order);
  if (view_) view_->RowsReplaced();
}

// --- the control ------------------------------------------------------------

ListView::ListView() = default;

ListView::~ListView() { delete view_.data(); }

void ListView::setName(const QString& name) {
  name_ = name;
  if (view_) view_->setObjectName(name);
}

void ListView::setForeColor(long color) {
  foreColor_ = color;
  if (view_) view_->ColorsChanged();
}

void ListView::setBackColor(long color) {
  backColor_ = color;
  if (view_) view_->ColorsChanged();
}

void ListView::setVisible(bool on) {
  visible_ = on;
  if (view_) view_->setVisible(on);
}

void ListView::SetFocus() {
  if (!view_) return;
  view_->Sync();
  view_->setFocus(Qt::OtherFocusReason);
}

void ListView::Refresh() {
  if (!view_) return;
  view_->Sync();
  view_->viewport()->update();
}

bool ListView::AutoSizeColumn(int index) {
  if (index < 0 || index >= ColumnHeaders.Count()) return false;
  if (view_) {
    view_->Sync();
    // A column of width 0 is sized too and so shows: a hidden column would
    // keep its width of 0 whatever its contents.
    view_->setColumnHidden(index, false);
    view_->resizeColumnToContents(index);
    double twips = PixelsToTwips(view_->columnWidth(index));
    if (index == ColumnHeaders.Count() - 1) {
      int others = 0;
      for (int k = 0; k < index; ++k)
        if (!view_->isColumnHidden(k)) others += view_->columnWidth(k);
      twips = std::max(twips, PixelsToTwips(view_->viewport()->width() - others));
    }
    ColumnHeaders(index + 1).setWidth(twips);
  }
  return true;
}

bool ListView::Drag() {
  if (!view_) return false;
  QList<int> rows;
  for (int row = 0; row < rows_.Count() && rows.size() < selectedCount_; ++row)
    if (rows_.Selected(row)) rows.append(row + 1);
  view_->dragStarted_ = true;
  return StartDrag(view_, QVariant::fromValue(rows));
}

ListViewWidget* ListView::View(QWidget* parent) {
  if (!view_) {
    view_ = new ListViewWidget(*this, parent);
    view_->setIndex(index_);
    if (!visible_) view_->hide();
    else if (parent) view_->show();
  }
  return view_;
}

ListView* ListView::FromWidget(QWidget* widget) {
  auto* view = qobject_cast<ListViewWidget*>(widget);
  return view ? &view->List() : nullptr;
}

}  // namespace controls
