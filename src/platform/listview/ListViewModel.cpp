/*
 * A table model over the ListView's row store, in which the row count is shown_: the number of
 * rows the view was last told of, not the store's own count. Each Show method wraps one change in
 * the matching Qt begin/end notification and moves shown_ with it. data and headerData read texts,
 * colours and captions straight from the store, so the store can hold more or fewer rows than
 * shown_ until the next Show call.
 */
#include "platform/listview/ListViewModel.h"

#include "platform/controls/VbColor.h"
#include "platform/listview/ListView.h"

namespace controls {

// shown_ starts at 0, so the view sees no rows until ShowAppended or ShowAll tells it of them.
ListViewModel::ListViewModel(ListView& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list), columns_(list.ColumnHeaders.Count()) {}

int ListViewModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : shown_;
}

int ListViewModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
  const int row = index.row();
  // Between a change to the store and the next sync the view may ask for a
  // row the store no longer has.
  if (row < 0 || row >= list_.rows_.Count()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return list_.rows_.Cell(row, index.column()).toString();
    case Qt::ForegroundRole: {
      // A cell stored as kNoColor takes the list's ForeColor, so recolouring the list changes
      // every cell that has no colour of its own.
      const long color = list_.rows_.Color(row, index.column());
      return ToQColor(color == kNoColor ? list_.ForeColor() : color);
    }
    default:
      return {};
  }
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section < 0 || section >= list_.ColumnHeaders.Count()) return {};
  // ColumnHeaders counts from 1, so view section 0 reads header 1.
  return list_.ColumnHeaders(section + 1).Text();
}

void ListViewModel::ShowAppended() {
  const int count = list_.rows_.Count();
  // Example: the store holds 5 rows and the view knows 3, so rows 3..4 are announced and shown_
  // becomes 5.
  if (count <= shown_) return;
  beginInsertRows({}, shown_, count - 1);
  shown_ = count;
  endInsertRows();
}

void ListViewModel::ShowInserted(int row) {
  beginInsertRows({}, row, row);
  ++shown_;
  endInsertRows();
}

void ListViewModel::ShowRemoved(int row) {
  beginRemoveRows({}, row, row);
  --shown_;
  endRemoveRows();
}

void ListViewModel::ShowChanged(int first, int last) {
  // Rows the view has not heard of are dropped from the range: with shown_ 10, a change to rows
  // 7..15 becomes 7..9.
  last = std::min(last, shown_ - 1);
  // With no columns there is no cell to name, and with no shown rows last drops below first.
  if (first > last || columns_ == 0) return;
  emit dataChanged(index(first, 0), index(last, columns_ - 1), {Qt::DisplayRole, Qt::ForegroundRole});
}

void ListViewModel::ShowAll() {
  beginResetModel();
  // Both counts are read afresh, because the reset makes the view forget every row and column it
  // knew.
  shown_ = list_.rows_.Count();
  columns_ = list_.ColumnHeaders.Count();
  endResetModel();
}

}  // namespace controls
