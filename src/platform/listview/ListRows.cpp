#include "platform/listview/ListRows.h"

#include <algorithm>
#include <numeric>

namespace controls {
namespace {

const QString& emptyText() {
  static const QString empty;
  return empty;
}

}  // namespace

void ListRows::Row::setCell(int cell, QString text) {
  if (cell < kInlineCells) {
    cells[static_cast<size_t>(cell)] = std::move(text);
  } else {
    auto& more = ensureExtras().moreCells;
    const auto at = static_cast<size_t>(cell - kInlineCells);
    if (more.size() <= at) more.resize(at + 1);
    more[at] = std::move(text);
  }
  if (cell >= cellCount) cellCount = static_cast<std::uint16_t>(cell + 1);
}

ListRows::Extras& ListRows::Row::ensureExtras() {
  if (!extras) extras = std::make_unique<Extras>();
  return *extras;
}

void ListRows::Insert(int row, QString text) {
  const auto inserted = rows_.insert(rows_.begin() + row, std::make_unique<Row>());
  (*inserted)->setCell(0, std::move(text));
}

void ListRows::Remove(int row) { rows_.erase(rows_.begin() + row); }

void ListRows::Clear() {
  rows_.clear();
  rows_.shrink_to_fit();
}

const QString& ListRows::laterCell(const Row& r, int cell) {
  if (cell >= r.cellCount) return emptyText();
  const auto at = static_cast<size_t>(cell - kInlineCells);
  const auto& more = r.extras->moreCells;
  return at < more.size() ? more[at] : emptyText();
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
  for (int row = 0; row < Count(); ++row) keys.push_back(Cell(row, cell).toCaseFolded());
  std::vector<int> order(rows_.size());
  std::iota(order.begin(), order.end(), 0);
  if (descending) {
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[static_cast<size_t>(b)] < keys[static_cast<size_t>(a)]; });
  } else {
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return keys[static_cast<size_t>(a)] < keys[static_cast<size_t>(b)]; });
  }
  return order;
}

void ListRows::Permute(const std::vector<int>& order) {
  std::vector<std::unique_ptr<Row>> sorted;
  sorted.reserve(rows_.size());
  for (int row : order) sorted.push_back(std::move(rows_[static_cast<size_t>(row)]));
  rows_ = std::move(sorted);
}

}  // namespace controls
