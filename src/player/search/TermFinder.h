// Finds a search term in texts without regard to letter case, exactly as
// QStringMatcher does with Qt::CaseInsensitive, but several times faster on
// the texts song lists nearly always hold: for a term of ASCII characters, a
// text of ASCII characters only is searched through a lower-cased skip
// table; any other text goes to QStringMatcher, which folds the case of
// every character (a few non-ASCII letters fold to ASCII ones, such as the
// Kelvin sign to "k").
#pragma once
#include <QString>
#include <QStringMatcher>
#include <QStringView>
#include <array>
#include <cstdint>
#include <span>

namespace player::search {

class TermFinder {
 public:
  explicit TermFinder(const QString& term);

  // Whether `text` holds the term.
  bool In(QStringView text) const;
  // Whether one of several texts laid back to back in `run`, text k ending
  // at ends[k] (the last at the run's end), holds the term: a match that
  // runs from one text into the next does not count.
  bool InOneOf(QStringView run, std::span<const qsizetype> ends) const;
  // Whether `text` ends with `piece`, in any letter case.
  static bool EndsWith(QStringView text, QStringView piece);

 private:
  // Whether the ASCII `text` holds the term at a place that `counts`, given
  // the places of its first and last characters.
  template <class Counts>
  bool quickIn(QStringView text, Counts counts) const;

  QStringMatcher matcher_;
  bool quick_ = false;                // the term is ASCII and not empty
  QByteArray lower_;                  // the term, lower-cased
  std::array<std::uint8_t, 128> skip_{};  // how far the window moves past each last character
};

}  // namespace player::search
