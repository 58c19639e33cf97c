#include "platform/listview/ListRows.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <utility>

namespace controls {
namespace {

// The stable order of positions 0 .. keys.size() - 1 by their keys: order[k]
// is the position that goes to place k.
template <class Keys>
std::vector<int> StableOrder(const Keys& keys, bool descending) {
  std::vector<int> order(keys.size());
  std::iota(order.begin(), order.end(), 0);
  const auto key = [&](int i) -> const auto& { return keys[static_cast<size_t>(i)]; };
  if (descending) std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(b) < key(a); });
  else std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
  return order;
}

}  // namespace

void ListRows::Row::replaceInline(int first, std::span<const QStringView> texts) {
  const int last = first + static_cast<int>(texts.size()) - 1;
  const std::uint32_t start = first == 0 ? 0 : ends[static_cast<size_t>(first - 1)];
  const std::uint32_t stop = ends[static_cast<size_t>(last)];
  const std::uint32_t total = ends[kInlineCells - 1];
  std::uint32_t length = 0;
  bool fromThisRow = false;
  for (QStringView t : texts) {
    length += static_cast<std::uint32_t>(t.size());
    fromThisRow = fromThisRow || (t.utf16() >= text.get() && t.utf16() < text.get() + capacity);
  }
  const std::uint32_t newTotal = total - (stop - start) + length;

  char16_t* out;
  std::unique_ptr<char16_t[]> old;  // freed once the new texts are copied: they may view it
  if (newTotal <= capacity && !fromThisRow) {
    if (total > stop) std::memmove(text.get() + start + length, text.get() + stop, (total - stop) * sizeof(char16_t));
    out = text.get() + start;
  } else {
    // A row filled a cell at a time keeps room for the cells to come; texts
    // set together take what they need.
    const bool oneMore = total != 0 && texts.size() == 1;
    capacity = oneMore ? newTotal + newTotal / 2 : newTotal;
    auto block = capacity == 0 ? nullptr : std::make_unique_for_overwrite<char16_t[]>(capacity);
    std::copy(text.get() + stop, text.get() + total, std::copy(text.get(), text.get() + start, block.get()) + length);
    old = std::exchange(text, std::move(block));
    out = text.get() + start;
  }
  for (int c = first; QStringView t : texts) {
    out = std::copy(t.utf16(), t.utf16() + t.size(), out);
    ends[static_cast<size_t>(c++)] = static_cast<std::uint32_t>(out - text.get());
  }
  for (int c = last + 1; c < kInlineCells; ++c) ends[static_cast<size_t>(c)] += newTotal - total;
}

ListRows::Extras& ListRows::Row::ensureExtras() {
  if (!extras) extras = std::make_unique<Extras>();
  return *extras;
}

void ListRows::Insert(int row, QStringView text) {
  const auto inserted = rows_.emplace(rows_.begin() + row);
  inserted->replaceInline(0, {&text, 1});
}

void ListRows::Append(QStringView text) {
  rows_.emplace_back();
  rows_.back().replaceInline(0, {&text, 1});
}

void ListRows::Remove(int row) { rows_.erase(rows_.begin() + row); }

void ListRows::Clear() {
  rows_.clear();
  rows_.shrink_to_fit();
}

void ListRows::SetCells(int row, int first, std::span<const QStringView> texts) {
  if (texts.empty()) return;
  Row& r = at(row);
  const int inlineCount = std::clamp(kInlineCells - first, 0, static_cast<int>(texts.size()));
  // The later cells' texts are copied before any cell changes: a text may
  // view one of this row's cells, inline or later.
  std::vector<QString> later;
  later.reserve(texts.size() - static_cast<size_t>(inlineCount));
  for (QStringView t : texts.subspan(static_cast<size_t>(inlineCount))) later.push_back(t.toString());
  if (inlineCount > 0) r.replaceInline(first, texts.first(static_cast<size_t>(inlineCount)));
  if (!later.empty()) {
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
  // One case-folded key per row, made once, so that each of the n log n
  // comparisons is a plain ordinal compare.
  std::vector<QString> keys;
  keys.reserve(rows_.size());
  for (int row = 0; row < Count(); ++row) keys.push_back(Cell(row, cell).toString().toCaseFolded());
  return StableOrder(keys, descending);
}

std::vector<int> ListRows::RankOrder(std::span<const int> ranks, bool descending) {
  return StableOrder(ranks, descending);
}

void ListRows::Permute(const std::vector<int>& order) {
  std::vector<Row> sorted;
  sorted.reserve(rows_.size());
  for (int row : order) sorted.push_back(std::move(rows_[static_cast<size_t>(row)]));
  rows_ = std::move(sorted);
}

}  // namespace controls
