// The column headers of a list view, numbered from 1 like the rows. Column
// k shows cell k - 1 of every row: the row's own text for the first column,
// sub-item k - 1 for the others. Widths are twips; a width of 0 hides the
// column (the lists keep each song's path in such a column).
#pragma once
#include <QString>
#include <memory>
#include <vector>

namespace controls {

class ListView;

class ColumnHeader {
 public:
  ColumnHeader(ListView& owner, int index, QString text, double width)
      : owner_(&owner), index_(index), text_(std::move(text)), width_(width) {}

  // The header's position, from 1.
  int Index() const { return index_; }
  const QString& Text() const { return text_; }
  void setText(const QString& text);
  double Width() const { return width_; }
  void setWidth(double twips);

 private:
  friend class ColumnHeaders;
  friend class ListViewWidget;
  ListView* owner_;
  int index_;
  QString text_;
  double width_;
};

class ColumnHeaders {
 public:
  explicit ColumnHeaders(ListView& owner) : owner_(owner) {}

  int Count() const { return static_cast<int>(headers_.size()); }
  // Header k (1..Count()); raises 35600 "Index out of bounds" otherwise.
  ColumnHeader& operator()(int k) const;
  // Appends a header; returns it.
  ColumnHeader& Add(const QString& text, double widthTwips = 1440);
  void Clear();

  // The Index of the first header whose text is exactly `text` (letter case
  // counts), or 0 when no header has it.
  int Find(const QString& text) const;

 private:
  ListView& owner_;
  std::vector<std::unique_ptr<ColumnHeader>> headers_;
};

}  // namespace controls
