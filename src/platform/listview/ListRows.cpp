/*
 * Row store for list views. Each row keeps its first kInlineCells cells as one run of UTF-16 text
 * behind a header of cell end offsets. The offsets are 16-bit until the run passes 0xFFFF units
 * and 32-bit after that. Any later cells, colours and tags go in Extras, made only when first
 * needed. Appended rows are carved from shared slabs: the newest row borrows all the room left in
 * the current slab until closeLastRow trims it and moves free_ past it. Sorting ranks each
 * distinct case-folded text once, orders the ranks stably, and Permute then moves the rows.
 */
#include "platform/listview/ListRows.h"

#include <QHash>
#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

#include "platform/listview/KeyRanks.h"

namespace controls {
namespace {

// The stable order of positions 0 .. keys.size() - 1 by their keys: order[k]
// is the position that goes to place k.
template <class Keys>
std::vector<int> StableOrder(const Keys& keys, bool descending) {
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  const auto key = [&](int i) -> const auto& { return keys[static_cast<size_t>(i)]; };
  // Swapping the arguments keeps stable_sort's guarantee, so rows with equal keys stay in their
  // old order in both directions.
  if (descending) std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(b) < key(a); });
  else std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
  return order;
}

}  // namespace

ListRows::Row::Row(Row&& other) noexcept
    : block(std::exchange(other.block, nullptr)),
      extras(std::move(other.extras)),
      capacity(other.capacity),
      cellCount(other.cellCount),
      selected(other.selected),
      wide(other.wide),
      owned(other.owned) {
  // Clearing owned hands the block over, so release on the moved-from row frees nothing.
  other.owned = false;
}

ListRows::Row& ListRows::Row::operator=(Row&& other) noexcept {
  if (this == &other) return *this;
  release();
  block = std::exchange(other.block, nullptr);
  extras = std::move(other.extras);
  capacity = other.capacity;
  cellCount = other.cellCount;
  selected = other.selected;
  wide = other.wide;
  owned = other.owned;
  other.owned = false;
  return *this;
}

void ListRows::Row::release() {
  // Blocks carved from a slab are not owned; only a row's own allocation is deleted here.
  if (owned) delete[] block;
  block = nullptr;
  owned = false;
}

ListRows::Ends ListRows::Row::ends() const {
  Ends at{};
  if (block)
    for (int c = 0; c < kInlineCells; ++c) at[static_cast<size_t>(c)] = end(c);
  return at;
}

void ListRows::Row::setEnds(const Ends& at) {
  if (!wide)
    for (int c = 0; c < kInlineCells; ++c) block[static_cast<size_t>(c)] = static_cast<char16_t>(at[static_cast<size_t>(c)]);
  else
    std::memcpy(block, at.data(), sizeof at);
}

bool ListRows::Row::appendInline(int first, std::span<const QStringView> texts) {
  if (!block || wide) return false;
  // The last end is the row's total. With cell 0 holding "abc" and empty cells after it, every end
  // is 3. Appending "de" and "f" at cell 1 then finds start 3 equal to the total, writes at offset
  // 3, and leaves ends 3, 5, 6, 6, ...
  const std::uint32_t total = block[kInlineCells - 1];
  const std::uint32_t start = first == 0 ? 0 : block[first - 1];
  if (start != total) return false;  // a cell from `first` on holds text
  std::uint32_t newTotal = total;
  for (QStringView t : texts) newTotal += static_cast<std::uint32_t>(t.size());
  // 16-bit ends cannot hold more than 0xFFFF; the general path below switches such rows to 32-bit
  // ends.
  if (newTotal > capacity || newTotal > 0xFFFF) return false;
  // What is written lies past every text of this row and within its own
  // room, so a text that views a cell of this row is read intact.
  char16_t* out = block + kInlineCells + total;
  std::uint32_t reached = total;
  int c = first;
  for (QStringView t : texts) {
    if (!t.isEmpty()) out = std::copy(t.utf16(), t.utf16() + t.size(), out);
    reached += static_cast<std::uint32_t>(t.size());
    block[c++] = static_cast<char16_t>(reached);
  }
  // Cells after the last one written stay empty, each ending where the text now ends.
  std::fill(block + c, block + kInlineCells, static_cast<char16_t>(newTotal));
  return true;
}

void ListRows::Row::replaceInline(int first, std::span<const QStringView> texts) {
  if (appendInline(first, texts)) return;
  Ends at = ends();
  const int last = first + static_cast<int>(texts.size()) - 1;
  const std::uint32_t start = first == 0 ? 0 : at[static_cast<size_t>(first - 1)];
  const std::uint32_t stop = at[static_cast<size_t>(last)];
  const std::uint32_t total = at[kInlineCells - 1];
  std::uint32_t length = 0;
  bool fromThisRow = false;
  const char16_t* const from = block;
  const char16_t* const to = block ? text() + capacity : nullptr;
  for (QStringView t : texts) {
    length += static_cast<std::uint32_t>(t.size());
    // A source text that lies inside this row's block, header or text room, must not be
    // overwritten or freed before it is copied, so it forces the copy into a new block.
    fromThisRow = fromThisRow || (!std::less<>()(t.utf16(), from) && std::less<>()(t.utf16(), to));
  }
  const std::uint32_t newTotal = total - (stop - start) + length;
  const bool newWide = newTotal > 0xFFFF;

  char16_t* out = nullptr;
  std::unique_ptr<char16_t[]> old;  // freed once the new texts are copied: they may view it
  // The work is done in place only when the block can stay as it is: enough room, no source inside
  // it, and the same end width. The memmove shifts the text after the replaced cells to close or
  // open the gap.
  if (block && newTotal <= capacity && !fromThisRow && newWide == wide) {
    char16_t* const chars = block + headerUnits(wide);
    if (total > stop) std::memmove(chars + start + length, chars + stop, (total - stop) * sizeof(char16_t));
    out = chars + start;
  } else {
    // A row filled a cell at a time keeps room for the cells to come; texts
    // set together take what they need.
    const bool oneMore = total != 0 && texts.size() == 1;
    const std::uint32_t room = oneMore ? newTotal + newTotal / 2 : newTotal;
    const char16_t* const oldTexts = block ? text() : nullptr;
    // A slab block is left where it is. An owned block is freed only when old goes out of scope,
    // after the new texts have been copied.
    if (owned) old.reset(block);
    block = nullptr;
    owned = false;
    wide = newWide;
    capacity = room;
    if (room > 0) {
      block = std::make_unique_for_overwrite<char16_t[]>(headerUnits(wide) + room).release();
      owned = true;
      char16_t* const chars = block + headerUnits(wide);
      // Text before the replaced cells is copied to the front, and text after them goes behind the
      // gap that the new texts then fill.
      if (oldTexts) std::copy(oldTexts + stop, oldTexts + total, std::copy(oldTexts, oldTexts + start, chars) + length);
      out = chars + start;
    }
  }
  std::uint32_t reached = start;
  for (int c = first; QStringView t : texts) {
    if (!t.isEmpty()) out = std::copy(t.utf16(), t.utf16() + t.size(), out);
    reached += static_cast<std::uint32_t>(t.size());
    at[static_cast<size_t>(c++)] = reached;
  }
  // Cells after the replaced ones keep their lengths, so each of their ends moves by the change in
  // total.
  for (int c = last + 1; c < kInlineCells; ++c) at[static_cast<size_t>(c)] += newTotal - total;
  if (block) setEnds(at);
}

void ListRows::Row::take(char16_t* place, std::uint32_t room) {
  block = place;
  capacity = room;
  wide = false;
  std::fill_n(block, kInlineCells, char16_t{0});
}

ListRows::Extras& ListRows::Row::ensureExtras() {
  if (!extras) extras = std::make_unique<Extras>();
  return *extras;
}

void ListRows::closeLastRow() {
  if (rows_.empty()) return;
  Row& last = rows_.back();
  // Only a row still borrowing the slab's remaining room is trimmed; a row that has moved to its
  // own block, or holds none, leaves free_ alone.
  if (last.owned || !last.block || last.block != free_) return;
  last.capacity = last.total();
  free_ += Row::headerUnits(false) + last.capacity;
}

std::uint32_t ListRows::slabRoom(std::uint32_t units) {
  // A slab too short for the header and `units` is left, and the next slab is used; a slab is
  // allocated only the first time it is reached. A null free_ means no slab is in use yet.
  if (static_cast<std::size_t>(slabEnd_ - free_) < Row::headerUnits(false) + units) {
    const std::size_t next = free_ ? slab_ + 1 : 0;
    if (next == slabs_.size()) slabs_.push_back(std::make_unique_for_overwrite<char16_t[]>(kSlabUnits));
    slab_ = next;
    free_ = slabs_[next].get();
    slabEnd_ = free_ + kSlabUnits;
  }
  // The room returned is everything left in the slab, not just `units`; closeLastRow later gives
  // back what the row does not use.
  return static_cast<std::uint32_t>(static_cast<std::size_t>(slabEnd_ - free_) - Row::headerUnits(false));
}

void ListRows::Insert(int row, QStringView text) {
  if (row == Count()) return Append(text);
  const auto inserted = rows_.emplace(rows_.begin() + row);
  inserted->replaceInline(0, {&text, 1});
}

void ListRows::Append(QStringView text) {
  closeLastRow();
  // Rows of one list are alike: a new row is sure of room for twice what
  // the row before it holds, so that its cells go in where it stands.
  const std::uint32_t before = rows_.empty() ? 0 : rows_.back().total();
  // After a row of 30 units, a new row whose first text is 12 units long gets at least 60 units of
  // room.
  const auto wanted = std::max(static_cast<std::uint32_t>(text.size()), before);
  Row& row = rows_.emplace_back();
  // Empty texts and large rows get no slab room; replaceInline then keeps no block, or allocates
  // one of exactly the size needed.
  if (!text.isEmpty() && wanted <= kRoomyUnits) {
    const std::uint32_t room = slabRoom(2 * wanted);
    row.take(free_, room);
  }
  row.replaceInline(0, {&text, 1});
}

void ListRows::Remove(int row) { rows_.erase(rows_.begin() + row); }

void ListRows::Remove(std::span<const int> rows) {
  if (rows.empty()) return;
  // rows must be ascending and distinct, since each run between two removed rows is moved down
  // over the gaps. Removing {1, 3} of five rows moves row 2 to place 1 and row 4 to place 2, then
  // erases from place 3.
  auto kept = rows_.begin() + rows.front();
  for (size_t k = 0; k < rows.size(); ++k) {
    const auto from = rows_.begin() + rows[k] + 1;
    const auto to = k + 1 < rows.size() ? rows_.begin() + rows[k + 1] : rows_.end();
    kept = std::move(from, to, kept);
  }
  rows_.erase(kept, rows_.end());
}

void ListRows::Clear() {
  rows_.clear();
  // The slabs are kept and are filled again from the first one.
  slab_ = 0;
  free_ = slabs_.empty() ? nullptr : slabs_.front().get();
  slabEnd_ = free_ ? free_ + kSlabUnits : nullptr;
}

void ListRows::SetCells(int row, int first, std::span<const QStringView> texts) {
  if (texts.empty()) return;
  Row& r = at(row);
  // inlineCount is how many texts land in cells below kInlineCells. With first = kInlineCells - 2
  // and five texts, two go inline and three go into moreCells[0..2].
  const int inlineCount = std::clamp(kInlineCells - first, 0, static_cast<int>(texts.size()));
  if (inlineCount == static_cast<int>(texts.size())) {
    r.replaceInline(first, texts);
  } else {
    // The later cells' texts are copied before any cell changes: a text may
    // view one of this row's cells, inline or later.
    std::vector<QString> later;
    later.reserve(texts.size() - static_cast<size_t>(inlineCount));
    for (QStringView t : texts.subspan(static_cast<size_t>(inlineCount))) later.push_back(t.toString());
    if (inlineCount > 0) r.replaceInline(first, texts.first(static_cast<size_t>(inlineCount)));
    auto& more = r.ensureExtras().moreCells;
    const auto from = static_cast<size_t>(first + inlineCount - kInlineCells);
    if (more.size() < from + later.size()) more.resize(from + later.size());
    std::move(later.begin(), later.end(), more.begin() + static_cast<std::ptrdiff_t>(from));
  }
  const int last = first + static_cast<int>(texts.size()) - 1;
  if (last >= r.cellCount) r.cellCount = static_cast<std::uint16_t>(last + 1);
}

QStringView ListRows::laterCell(const Row& r, int cell) {
  if (cell >= r.cellCount || !r.extras) return {};
  const auto at = static_cast<size_t>(cell - kInlineCells);
  const auto& more = r.extras->moreCells;
  return at < more.size() ? QStringView(more[at]) : QStringView();
}

long ListRows::Color(int row, int cell) const {
  const Row& r = at(row);
  if (!r.extras || static_cast<size_t>(cell) >= r.extras->colors.size()) return kNoColor;
  return r.extras->colors[static_cast<size_t>(cell)];
}

void ListRows::SetColor(int row, int cell, long color) {
  auto& colors = at(row).ensureExtras().colors;
  if (colors.size() <= static_cast<size_t>(cell)) colors.resize(static_cast<size_t>(cell) + 1, kNoColor);
  colors[static_cast<size_t>(cell)] = color;
}

QString ListRows::Tag(int row, int cell) const {
  const Row& r = at(row);
  if (!r.extras || static_cast<size_t>(cell) >= r.extras->tags.size()) return {};
  return r.extras->tags[static_cast<size_t>(cell)];
}

void ListRows::SetTag(int row, int cell, QString tag) {
  auto& tags = at(row).ensureExtras().tags;
  if (tags.size() <= static_cast<size_t>(cell)) tags.resize(static_cast<size_t>(cell) + 1);
  tags[static_cast<size_t>(cell)] = std::move(tag);
}

std::vector<int> ListRows::SortOrder(int cell, bool descending) const {
  // A column holds the same texts many times over (genres, artists, song
  // names), so each distinct text is folded and ordered once, and the rows
  // are put in the order of their texts' ranks.
  QHash<QStringView, int> seen;
  // The hash keys are views into the rows' own text; they stay valid because nothing changes the
  // rows during the loop.
  seen.reserve(Count());
  std::vector<QString> keys;  // one per distinct text, case-folded
  std::vector<int> ranks(rows_.size());
  for (int row = 0; row < Count(); ++row) {
    const QStringView text = Cell(row, cell);
    auto at = seen.constFind(text);
    if (at == seen.constEnd()) {
      at = seen.insert(text, static_cast<int>(keys.size()));
      keys.push_back(text.toString().toCaseFolded());
    }
    ranks[static_cast<size_t>(row)] = *at;
  }
  // Texts that fold alike rank alike.
  const std::vector<int> rankOfText = RanksOfKeys(keys);
  // Cells "Rock", "rock" and "Jazz" make keys "rock", "rock" and "jazz", so the rows get ranks 1,
  // 1 and 0, and the ascending order is 2, 0, 1.
  for (int& rank : ranks) rank = rankOfText[static_cast<size_t>(rank)];
  return RankOrder(ranks, descending);
}

std::vector<int> ListRows::RankOrder(std::span<const int> ranks, bool descending) {
  if (ranks.empty()) return {};
  const auto [lowest, highest] = std::minmax_element(ranks.begin(), ranks.end());
  const std::int64_t low = *lowest;
  const auto span = static_cast<size_t>(std::int64_t{*highest} - low + 1);
  // Counting needs one slot per rank value, so a spread of ranks wider than twice the row count
  // falls back to a comparison sort.
  if (span > 2 * ranks.size()) return StableOrder(ranks, descending);
  // Ranks numbered from 0, as the sorts make them: each row is counted into
  // its rank's place, rows of one rank in their own order.
  std::vector<size_t> place(span, 0);
  for (int rank : ranks) ++place[static_cast<size_t>(rank - low)];
  size_t next = 0;
  const auto settle = [&](size_t r) {
    const size_t count = place[r];
    place[r] = next;
    next += count;
  };
  if (descending)
    for (size_t r = span; r-- > 0;) settle(r);
  else
    for (size_t r = 0; r < span; ++r) settle(r);
  std::vector<int> order(ranks.size());
  // Each row goes to its rank's next slot. Ranks {1, 1, 0} start rank 0 at slot 0 and rank 1 at
  // slot 1, giving the order {2, 0, 1}.
  for (size_t row = 0; row < ranks.size(); ++row) order[place[static_cast<size_t>(ranks[row] - low)]++] = static_cast<int>(row);
  return order;
}

void ListRows::Permute(const std::vector<int>& order) {
  closeLastRow();  // the last row's room runs to its slab's end, and it moves
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  for (int row : order) sorted.push_back(std::move(rows_[static_cast<size_t>(row)]));
  rows_ = std::move(sorted);
}

}  // namespace controls
