// The rows of a list view, stored compactly: a song list holds 100,000 of
// them. A row is its cells (cell 0 is the row's own text, cell j its sub-item
// j), the first seven inline; colours and tags live in a side block that
// exists only for rows that have one set. Cells share their text with the
// QString they were set from, so a loader that splits a line hands its
// fields over without copying them.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace controls {

// A cell or row that has no colour of its own shows the list's ForeColor.
inline constexpr long kNoColor = -1;

class ListRows {
 public:
  static constexpr int kInlineCells = 7;  // Num and the six song fields

  int Count() const { return static_cast<int>(rows_.size()); }

  // Inserts an empty row at `row` (0-based, 0..Count()).
  void Insert(int row, QString text);
  void Append(QString text) {
    rows_.push_back(std::make_unique<Row>());
    rows_.back()->setCell(0, std::move(text));
  }
  void Remove(int row);
  void Clear();
  void Reserve(int rows) { rows_.reserve(static_cast<size_t>(rows)); }

  // The cells a row holds: 1 + the highest sub-item set.
  int CellCount(int row) const { return rows_[static_cast<size_t>(row)]->cellCount; }
  // Empty for a cell the row does not hold.
  const QString& Cell(int row, int cell) const {
    const Row& r = at(row);
    if (cell < r.cellCount && cell < kInlineCells) return r.cells[static_cast<size_t>(cell)];
    return laterCell(r, cell);
  }
  void SetCell(int row, int cell, QString text) { at(row).setCell(cell, std::move(text)); }

  long Color(int row, int cell) const;
  void SetColor(int row, int cell, long color);
  QString Tag(int row, int cell) const;
  void SetTag(int row, int cell, QString tag);

  bool Selected(int row) const { return rows_[static_cast<size_t>(row)]->selected; }
  void SetSelected(int row, bool on) { at(row).selected = on; }

  // The stable order of the rows by the text of `cell`, compared without
  // regard to letter case, descending when `descending`: order[k] is the
  // row that goes to position k.
  std::vector<int> SortOrder(int cell, bool descending) const;
  // Puts the rows in `order` (as SortOrder gives it).
  void Permute(const std::vector<int>& order);

 private:
  struct Extras {
    std::vector<QString> moreCells;  // cells from kInlineCells on
    std::vector<long> colors;        // by cell; kNoColor where unset
    std::vector<QString> tags;       // by cell
  };
  struct Row {
    std::array<QString, kInlineCells> cells;
    std::unique_ptr<Extras> extras;
    std::uint16_t cellCount = 1;
    bool selected = false;

    void setCell(int cell, QString text);
    Extras& ensureExtras();
  };

  // Cell() beyond the inline cells, or one the row does not hold.
  static const QString& laterCell(const Row& r, int cell);

  Row& at(int row) { return *rows_[static_cast<size_t>(row)]; }
  const Row& at(int row) const { return *rows_[static_cast<size_t>(row)]; }

  // Each row on its own, so that growing the list, inserting, removing and
  // sorting move pointers, not rows.
  std::vector<std::unique_ptr<Row>> rows_;
};

}  // namespace controls
