// The rows of a list view, stored compactly: a song list holds 100,000 of
// them, and saving or searching one reads every row. A row is its cells
// (cell 0 is the row's own text, cell j its sub-item j). The first nine
// cells, enough for every song list, live in one block of the row's own:
// where each cell ends, then the texts back to back, so that reading a row
// reads one small piece of memory, not a piece a cell; the rows themselves
// lie side by side. Colours, tags and any later cells live in a side block
// that exists only for rows that have one set.
#pragma once
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace controls {

// A cell or row that has no colour of its own shows the list's ForeColor.
inline constexpr long kNoColor = -1;

class ListRows {
 public:
  static constexpr int kInlineCells = 9;  // Num and up to eight song fields

  int Count() const { return static_cast<int>(rows_.size()); }

  // Inserts a row holding only `text` at `row` (0-based, 0..Count()).
  void Insert(int row, QStringView text);
  void Append(QStringView text);
  void Remove(int row);
  // Removes rows `rows` (ascending) in one pass.
  void Remove(std::span<const int> rows);
  void Clear();
  void Reserve(int rows) { rows_.reserve(static_cast<size_t>(rows)); }

  // The cells a row holds: 1 + the highest sub-item set.
  int CellCount(int row) const { return rows_[static_cast<size_t>(row)].cellCount; }
  // Empty for a cell the row does not hold. The view is valid until the
  // row changes or a row is appended after it (see fitLastRow).
  QStringView Cell(int row, int cell) const {
    const Row& r = rows_[static_cast<size_t>(row)];
    // Whole lists are read row after row (a search, a save, a sort), and
    // each row's texts lie in a block of their own: the block of a row a
    // few ahead is asked for now, so that memory fetches it meanwhile.
    if (const size_t ahead = static_cast<size_t>(row) + kReadAhead; ahead < rows_.size())
      __builtin_prefetch(rows_[ahead].block.get());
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
  // Where a row's inline cells end, as its block holds them.
  using Ends = std::array<std::uint32_t, kInlineCells>;
  struct Row {
    // The ends of the inline cells, one unit each (two when `wide`: a row
    // of 65,536 units and more), then room for `capacity` units of text.
    // No block: every inline cell is empty.
    std::unique_ptr<char16_t[]> block;
    std::unique_ptr<Extras> extras;
    std::uint32_t capacity = 0;
    std::uint16_t cellCount = 1;
    bool selected = false;
    bool wide = false;

    static constexpr std::size_t headerUnits(bool wide) { return wide ? 2 * kInlineCells : kInlineCells; }
    const char16_t* text() const { return block.get() + headerUnits(wide); }
    std::uint32_t end(int c) const {
      if (!wide) return block[static_cast<size_t>(c)];
      std::uint32_t at;
      std::memcpy(&at, block.get() + 2 * c, sizeof at);
      return at;
    }
    std::uint32_t total() const { return block ? end(kInlineCells - 1) : 0; }
    QStringView cell(int c) const {
      if (!block) return {};
      const std::uint32_t start = c == 0 ? 0 : end(c - 1);
      return {text() + start, static_cast<qsizetype>(end(c) - start)};
    }
    Ends ends() const;
    void setEnds(const Ends& ends);
    // Replaces the inline cells first .. first + texts.size() - 1.
    void replaceInline(int first, std::span<const QStringView> texts);
    // Takes `fresh`, a block with room for `room` units of text, as the
    // block of a row that holds nothing yet.
    void take(std::unique_ptr<char16_t[]> fresh, std::uint32_t room);
    // Moves the texts of a block with room to spare into one of just their
    // size; returns the block given up, if any.
    std::unique_ptr<char16_t[]> fit();
    Extras& ensureExtras();
  };

  // Cell() beyond the inline cells.
  static QStringView laterCell(const Row& r, int cell);

  Row& at(int row) { return rows_[static_cast<size_t>(row)]; }
  const Row& at(int row) const { return rows_[static_cast<size_t>(row)]; }

  // The last row is filled in a block with room to spare; a row appended
  // after it takes that block over, and it keeps its texts in one of just
  // their size. Returns the block given up unless kept as the spare.
  std::unique_ptr<char16_t[]> fitLastRow();

  static constexpr size_t kReadAhead = 8;
  // The most a row may hold for the row after it to get room for twice as
  // much: what goes beyond is rare and takes a block of its own.
  static constexpr std::uint32_t kRoomyUnits = 0x7FFF;

  // A row is small (its texts are elsewhere), so inserting, removing and
  // sorting move rows, not texts.
  std::vector<Row> rows_;
  // The block the last row gave up, with its room, for the next row.
  std::unique_ptr<char16_t[]> spare_;
  std::uint32_t spareCapacity_ = 0;
};

}  // namespace controls
