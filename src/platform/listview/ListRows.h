// The rows of a list view, stored compactly: a song list holds 100,000 of
// them, and saving or searching one reads every row. A row is its cells
// (cell 0 is the row's own text, cell j its sub-item j). The first nine
// cells, enough for every song list, live in one block of the row's own:
// where each cell ends, then the texts back to back, so that reading a row
// reads one small piece of memory, not a piece a cell; the rows themselves
// lie side by side. The blocks of rows appended lie back to back in large
// slabs of the list's; a row that outgrows its place moves to a block of
// its own. Colours, tags and any later cells live in a side block that
// exists only for rows that have one set.
#pragma once
#include <QString>
#include <QStringView>
#include <algorithm>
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
  // Empties the list but keeps its slabs and its room for rows: a list is
  // cleared to be filled again (a search's results, a list loaded anew),
  // and rows that reuse memory already in hand need no fresh pages from
  // the system, nor moving each time the rows outgrow their room.
  void Clear();
  void Reserve(int rows) { rows_.reserve(static_cast<size_t>(rows)); }

  // The cells a row holds: 1 + the highest sub-item set.
  int CellCount(int row) const { return rows_[static_cast<size_t>(row)].cellCount; }
  // Empty for a cell the row does not hold. The view is valid until the
  // row changes or a row is appended after it (see closeLastRow).
  QStringView Cell(int row, int cell) const {
    const Row& r = reading(row);
    return cell < kInlineCells ? r.cell(cell) : laterCell(r, cell);
  }
  // Inline cells first, first + 1, ... of a row as one text, back to back
  // with nothing between them, and in `ends` where each of them ends in it
  // (one for each of its elements; first + ends.size() <= kInlineCells). A
  // search reads a row so, in one piece. Valid as long as Cell()'s views.
  QStringView InlineCells(int row, int first, std::span<qsizetype> ends) const {
    const Row& r = reading(row);
    if (!r.block) {
      std::fill(ends.begin(), ends.end(), 0);
      return {};
    }
    const std::uint32_t start = first == 0 ? 0 : r.end(first - 1);
    for (size_t k = 0; k < ends.size(); ++k) ends[k] = r.end(first + static_cast<int>(k)) - start;
    return {r.text() + start, ends.empty() ? 0 : ends.back()};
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
    // No block: every inline cell is empty. The block is the row's own
    // when `owned`, else a place in one of the list's slabs.
    char16_t* block = nullptr;
    std::unique_ptr<Extras> extras;
    std::uint32_t capacity = 0;
    std::uint16_t cellCount = 1;
    bool selected : 1 = false;
    bool wide : 1 = false;
    bool owned : 1 = false;

    Row() = default;
    Row(Row&& other) noexcept;
    Row& operator=(Row&& other) noexcept;
    ~Row() { release(); }

    static constexpr std::size_t headerUnits(bool wide) { return wide ? 2 * kInlineCells : kInlineCells; }
    const char16_t* text() const { return block + headerUnits(wide); }
    std::uint32_t end(int c) const {
      if (!wide) return block[static_cast<size_t>(c)];
      std::uint32_t at;
      std::memcpy(&at, block + 2 * c, sizeof at);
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
    // replaceInline() where no cell from `first` on holds text and the
    // texts fit in the room left: they go in after the row's texts, and
    // nothing else moves. A list is filled so, cell after cell, row after
    // row. False, with nothing done, when that is not the case.
    bool appendInline(int first, std::span<const QStringView> texts);
    // Takes `place`, with room for `room` units of text, as the block of a
    // row that holds nothing yet.
    void take(char16_t* place, std::uint32_t room);
    Extras& ensureExtras();

   private:
    void release();
  };

  // Cell() beyond the inline cells.
  static QStringView laterCell(const Row& r, int cell);

  // Row `row`, to read its texts. Whole lists are read row after row (a
  // search, a save, a sort), and each row's texts lie in a block of their
  // own: the block of a row a few ahead is asked for now, so that memory
  // fetches it meanwhile.
  const Row& reading(int row) const {
    if (const size_t ahead = static_cast<size_t>(row) + kReadAhead; ahead < rows_.size())
      __builtin_prefetch(rows_[ahead].block);
    return rows_[static_cast<size_t>(row)];
  }
  Row& at(int row) { return rows_[static_cast<size_t>(row)]; }
  const Row& at(int row) const { return rows_[static_cast<size_t>(row)]; }

  // The last row appended is filled in place with the rest of the current
  // slab as its room; once the next row comes, it keeps what it holds and
  // the slab's free part begins after it.
  void closeLastRow();
  // Room for a row of `units` units of text at the free part of a slab,
  // moving to the next slab when the current one is too full.
  std::uint32_t slabRoom(std::uint32_t units);

  static constexpr size_t kReadAhead = 8;
  // Units in a slab, and the most room a row appended takes in one: a
  // larger row takes a block of its own.
  static constexpr std::size_t kSlabUnits = std::size_t{1} << 18;
  static constexpr std::uint32_t kRoomyUnits = kSlabUnits / 16;

  // A row is small (its texts are elsewhere), so inserting, removing and
  // sorting move rows, not texts.
  std::vector<Row> rows_;
  std::vector<std::unique_ptr<char16_t[]>> slabs_;
  std::size_t slab_ = 0;        // the slab rows are appended into
  char16_t* free_ = nullptr;    // where its free part begins
  char16_t* slabEnd_ = nullptr;
};

}  // namespace controls
