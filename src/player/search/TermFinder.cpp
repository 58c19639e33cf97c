#include "player/search/TermFinder.h"

#include <algorithm>

namespace player::search {
namespace {

bool IsAscii(QStringView text) {
  char16_t any = 0;
  for (const QChar c : text) any |= c.unicode();
  return any < 0x80;
}

constexpr char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? c + (u'a' - u'A') : c; }

}  // namespace

TermFinder::TermFinder(const QString& term) : matcher_(term, Qt::CaseInsensitive) {
  quick_ = !term.isEmpty() && IsAscii(term);
  if (!quick_) return;
  const qsizetype m = term.size();
  // Horspool's table: a window whose last character is c moves on by the
  // distance from c's last place in the term (before its end) to the end.
  const std::uint8_t far = static_cast<std::uint8_t>(std::min<qsizetype>(m, 255));
  skip_.fill(far);
  for (qsizetype i = 0; i < m; ++i) {
    const char lower = static_cast<char>(Lower(term[i].unicode()));
    lower_ += lower;
    if (i + 1 < m) {
      const auto distance = static_cast<std::uint8_t>(std::min<qsizetype>(m - 1 - i, 255));
      skip_[static_cast<std::uint8_t>(lower)] = distance;
      // The upper-case letter moves the window as its lower-case one does.
      if (lower >= 'a' && lower <= 'z') skip_[static_cast<std::uint8_t>(lower - ('a' - 'A'))] = distance;
    }
  }
}

template <class Counts>
bool TermFinder::quickIn(QStringView text, Counts counts) const {
  const qsizetype m = lower_.size(), n = text.size();
  const char16_t* s = text.utf16();
  const char* t = lower_.constData();
  const char16_t last = static_cast<char16_t>(t[m - 1]);
  for (qsizetype end = m - 1; end < n; end += skip_[s[end]]) {
    if (Lower(s[end]) != last) continue;
    const char16_t* start = s + end - (m - 1);
    qsizetype j = 0;
    while (j < m - 1 && Lower(start[j]) == static_cast<char16_t>(t[j])) ++j;
    if (j == m - 1 && counts(end - (m - 1), end)) return true;
  }
  return false;
}

bool TermFinder::In(QStringView text) const {
  if (!quick_ || !IsAscii(text)) return matcher_.indexIn(text) >= 0;
  return quickIn(text, [](qsizetype, qsizetype) { return true; });
}

bool TermFinder::InOneOf(QStringView run, std::span<const qsizetype> ends) const {
  if (!quick_ || !IsAscii(run)) {
    qsizetype start = 0;
    for (const qsizetype end : ends) {
      if (matcher_.indexIn(run.sliced(start, end - start)) >= 0) return true;
      start = end;
    }
    return false;
  }
  // A match counts when the text it begins in (the first that ends after
  // its first character) also holds its last character.
  return quickIn(run, [ends](qsizetype first, qsizetype last) {
    std::size_t k = 0;
    while (ends[k] <= first) ++k;
    return last < ends[k];
  });
}

bool TermFinder::EndsWith(QStringView text, QStringView piece) {
  if (piece.isEmpty()) return true;
  if (text.size() < piece.size()) return false;
  // The last characters settle nearly every case at once.
  const char16_t a = text.back().unicode(), b = piece.back().unicode();
  if (a < 0x80 && b < 0x80 && Lower(a) != Lower(b)) return false;
  return text.endsWith(piece, Qt::CaseInsensitive);
}

}  // namespace player::search
