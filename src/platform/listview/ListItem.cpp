/*
 * Row and sub-item handles that check their stored position against the ListView on every use,
 * then read or write the view's rows_ store. Sub-item numbers are checked with checkReadable for
 * reads and with checkWritable for writes. Text and colour writes are reported through rowChanged,
 * but tag writes are not. Selection changes also move the view's current row and tell its widget.
 */
#include "platform/listview/ListItem.h"

#include "platform/VbError.h"
#include "platform/listview/ListView.h"
#include "platform/listview/ListViewWidget.h"

namespace controls {
namespace {

// Sub-item j of a row with `cells` cells in a list of `columns` columns.
void checkReadable(int j, int cells, int columns) {
  // A sub-item is readable while it lies within the row's cells or within the list's columns. With
  // 3 cells and 5 columns, j = 4 reads as empty and j = 5 raises 380.
  if (j < 1 || (j >= cells && j >= columns))
    throw platform::VbError(kErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
}

void checkWritable(int j) {
  // Writes may reach past the current cells, but only up to 0xFFFE, so that the row's 16-bit cell
  // count, j + 1, stays in range.
  if (j < 1 || j > 0xFFFE)
    throw platform::VbError(kErrInvalidPropertyValue, QStringLiteral("Invalid property value"));
}

}  // namespace

// --- ListSubItem ------------------------------------------------------------

QString ListSubItem::Text() const { return ListItem(*view_, row_).SubItems(index_); }

void ListSubItem::setText(const QString& text) { ListItem(*view_, row_).setSubItems(index_, text); }

long ListSubItem::ForeColor() const {
  const int row = view_->checkedRow(row_);
  checkReadable(index_, view_->rows_.CellCount(row), view_->ColumnHeaders.Count());
  const long color = view_->rows_.Color(row, index_);
  // kNoColor marks a cell whose colour was never set; such a cell reads as the list's ForeColor.
  return color == kNoColor ? view_->ForeColor() : color;
}

void ListSubItem::setForeColor(long color) {
  const int row = view_->checkedRow(row_);
  checkWritable(index_);
  view_->rows_.SetColor(row, index_, color);
  view_->rowChanged(row);
}

QString ListSubItem::Tag() const {
  const int row = view_->checkedRow(row_);
  checkReadable(index_, view_->rows_.CellCount(row), view_->ColumnHeaders.Count());
  return view_->rows_.Tag(row, index_);
}

void ListSubItem::setTag(const QString& tag) {
  const int row = view_->checkedRow(row_);
  checkWritable(index_);
  view_->rows_.SetTag(row, index_, tag);
}

// --- ListItem ---------------------------------------------------------------

int ListItem::row() const { return view_->checkedRow(row_); }

QString ListItem::Text() const { return view_->rows_.Cell(row(), 0).toString(); }

void ListItem::setText(const QString& text) {
  const int r = row();
  view_->rows_.SetCell(r, 0, text);
  view_->rowChanged(r);
}

QString ListItem::SubItems(int j) const {
  const int r = row();
  checkReadable(j, view_->rows_.CellCount(r), view_->ColumnHeaders.Count());
  return view_->rows_.Cell(r, j).toString();
}

void ListItem::SubItemTexts(int first, std::span<QStringView> texts) const {
  const int r = row();
  // Readable sub-items run from 1 up, so the first and the last decide.
  const int last = first + static_cast<int>(texts.size()) - 1;
  if (texts.empty()) return;
  checkReadable(first, view_->rows_.CellCount(r), view_->ColumnHeaders.Count());
  checkReadable(last, view_->rows_.CellCount(r), view_->ColumnHeaders.Count());
  // The views point into the row store rather than at copies; first advances one sub-item as each
  // element is filled.
  for (QStringView& text : texts) text = view_->rows_.Cell(r, first++);
}

QStringView ListItem::SubItemRun(int first, std::span<qsizetype> ends) const {
  const int r = row();
  if (ends.empty()) return {};
  const int last = first + static_cast<int>(ends.size()) - 1;
  // Only cells below kInlineCells lie as one run of text in the row's block; later cells are
  // separate strings and cannot be returned this way.
  Q_ASSERT(last < ListRows::kInlineCells);
  checkReadable(first, view_->rows_.CellCount(r), view_->ColumnHeaders.Count());
  checkReadable(last, view_->rows_.CellCount(r), view_->ColumnHeaders.Count());
  return view_->rows_.InlineCells(r, first, ends);
}

void ListItem::setSubItems(int j, const QString& text) {
  const int r = row();
  checkWritable(j);
  view_->rows_.SetCell(r, j, text);
  view_->rowChanged(r);
}

void ListItem::setSubItemTexts(int first, std::span<const QStringView> texts) {
  const int r = row();
  if (texts.empty()) return;
  checkWritable(first);
  // Checking the first and the last number is enough, since every number between them is in range
  // too.
  checkWritable(first + static_cast<int>(texts.size()) - 1);
  view_->rows_.SetCells(r, first, texts);
  view_->rowChanged(r);
}

ListSubItem ListItem::ListSubItems(int j) const {
  const int r = row();
  checkReadable(j, view_->rows_.CellCount(r), view_->ColumnHeaders.Count());
  return ListSubItem(*view_, r, j);
}

// Cell 0 is the row's own text, so a row holding cells 0..3 has three sub-items.
int ListItem::ListSubItemsCount() const { return view_->rows_.CellCount(row()) - 1; }

ListSubItem ListItem::AddListSubItem(const QString& text) {
  // j is one past the last sub-item, so setSubItems grows the row by one cell; row_ has been
  // checked by that call before the handle is built.
  const int j = ListSubItemsCount() + 1;
  setSubItems(j, text);
  return ListSubItem(*view_, row_, j);
}

long ListItem::ForeColor() const {
  const long color = view_->rows_.Color(row(), 0);
  return color == kNoColor ? view_->ForeColor() : color;
}

void ListItem::setForeColor(long color) {
  const int r = row();
  view_->rows_.SetColor(r, 0, color);
  view_->rowChanged(r);
}

QString ListItem::Tag() const { return view_->rows_.Tag(row(), 0); }

void ListItem::setTag(const QString& tag) { view_->rows_.SetTag(row(), 0, tag); }

bool ListItem::Selected() const { return view_->rows_.Selected(row()); }

void ListItem::setSelected(bool on) {
  const int r = row();
  // In a single-select list, selecting a row clears the others first; deselecting leaves current_
  // where it was.
  if (on && !view_->multiSelect_) view_->clearSelection();
  view_->selectRow(r, on);
  if (on) view_->current_ = r;
  // The list may have no widget; the store is updated either way.
  if (view_->view_) view_->view_->SelectionChanged();
}

void ListItem::EnsureVisible() const {
  const int r = row();
  if (view_->view_) view_->view_->ShowRow(r);
}

}  // namespace controls
