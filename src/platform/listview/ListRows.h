// The rows of a list view, stored compactly: a song list holds 100,000 of
// them, and saving or searching one reads every row. A row is its cells
// (cell 0 is the row's own text, cell j its sub-item j). The texts of the
// first seven cells lie back to back in one block of their own, so that
// reading a row reads one small piece of memory, not a piece a cell; the
// rows themselves lie side by side. Colours, tags and any later cells live
// in a side block that exists only for rows that have one set.
#pragma once
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace controls {

// A cell or row that has no colour of its own shows the list's ForeColor.
inline constexpr long kNoColor = -1;

class ListRows {
 public:
  static constexpr int kInlineCells = 7;  // Num and the six song fields

  int Count() const { return static_cast<int>(rows_.size()); }

  // Inserts a row holding only `text` at `row` (0-based, 0..Count()).
  void Insert(int row, QStringView text);
  void Append(QStringView text);
  void Remove(int row);
  void Clear();
  void Reserve(int rows) { rows_.reserve(static_cast<size_t>(rows)); }

  // The cells a row holds: 1 + the highest sub-item set.
  int CellCount(int row) const { return rows_[static_cast<size_t>(row)].cellCount; }
  // Empty for a cell the row does not hold. The view is valid until the
  // row changes.
  QStringView Cell(int row, int cell) const {
    const Row& r = rows_[static_cast<size_t>(row)];
    // Whole lists are read row after row (a search, a save, a sort), and
    // each row's texts lie in a block of their own: the block of a row a
    // few ahead is asked for now, so that memory fetches it meanwhile.
    if (const size_t ahead = static_cast<size_t>(row) + kReadAhead; ahead < rows_.size())
      __builtin_prefetch(rows_[ahead].text.get());
    return cell < kInlineCells ? r.cell(cell) : laterCell(r, cell);
  }
  void SetCell(int row, int cell, QStringView text) { SetCells(row, cell, {&text, 1}); }
  // Cells first, first + 1, ... set at once: a row's texts are rebuilt once.
  void SetCells(int row, int first, std::span<const QStringView> texts);

  long Color(int row, int cell) const;
  void SetColor(int row, int cell, long color);
  QString Tag(int row, int cell) const;
  void SetTag(int row, int cell, QString tag);

  bool Selected(int row) const { return rows_[static_cast<size_t>(row)].selected; }
  void SetSelected(int row, bool on) { rows_[static_cast<size_t>(row)].selected = on; }

  // The stable order of the rows by the text of `cell`, compared without
  // regard to letter case, descending when `descending`: order[k] is the
  // row that goes to position k.
  std::vector<int> SortOrder(int cell, bool descending) const;
  // The stable order of the rows by a rank given for each, descending when
  // `descending`, as SortOrder gives it.
  static std::vector<int> RankOrder(std::span<const int> ranks, bool descending);
  // Puts the rows in `order` (as SortOrder gives it).
  void Permute(const std::vector<int>& order);

 private:
  struct Extras {
    std::vector<QString> moreCells;  // cells from kInlineCells on
    std::vector<long> colors;        // by cell; kNoColor where unset
    std::vector<QString> tags;       // by cell
  };
  struct Row {
    // The inline cells' texts back to back, with room for `capacity`
    // units; ends[c] is where cell c's text ends, so a cell the row does
    // not hold reads empty.
    std::unique_ptr<char16_t[]> text;
    std::array<std::uint32_t, kInlineCells> ends{};
    std::uint32_t capacity = 0;
    std::unique_ptr<Extras> extras;
    std::uint16_t cellCount = 1;
    bool selected = false;

    QStringView cell(int c) const {
      const std::uint32_t start = c == 0 ? 0 : ends[static_cast<size_t>(c - 1)];
      return {text.get() + start, static_cast<qsizetype>(ends[static_cast<size_t>(c)] - start)};
    }
    // Replaces the inline cells first .. first + texts.size() - 1.
    void replaceInline(int first, std::span<const QStringView> texts);
    Extras& ensureExtras();
  };

  // Cell() beyond the inline cells.
  static QStringView laterCell(const Row& r, int cell);

  Row& at(int row) { return rows_[static_cast<size_t>(row)]; }
  const Row& at(int row) const { return rows_[static_cast<size_t>(row)]; }

  static constexpr size_t kReadAhead = 8;

  // A row is small (its texts are elsewhere), so inserting, removing and
  // sorting move rows, not texts.
  std::vector<Row> rows_;
};

}  // namespace controls
