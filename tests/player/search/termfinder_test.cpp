// The search term finder must answer exactly as Qt's case-blind matcher
// does, on plain song texts and on the few non-ASCII letters that fold to
// ASCII ones.
#include <gtest/gtest.h>

#include <QStringMatcher>
#include <random>
#include <vector>

#include "player/search/TermFinder.h"

namespace player::search {
namespace {

bool QtFinds(const QString& term, const QString& text) {
  return QStringMatcher(term, Qt::CaseInsensitive).indexIn(text) >= 0;
}

// Random texts over a small alphabet make matches, near misses and every
// skip of the window common.
struct RandomTexts {
  explicit RandomTexts(unsigned seed) : random(seed) {}
  // A text of up to `longest` letters.
  QString operator()(int longest) {
    QString text;
    for (int n = static_cast<int>(random() % (longest + 1)); n > 0; --n) text += letters[random() % letters.size()];
    return text;
  }
  const QString letters = QStringLiteral("aAbB 1.-\u212A");
  std::mt19937 random;
};

TEST(TermFinder, FindsAsQtsCaseBlindMatcher) {
  struct Case {
    const char16_t* term;
    const char16_t* text;
    bool found;
  };
  const Case cases[] = {
      {u"Artist 42", u"ARTIST 421", true},
      {u"artist 42", u"Artist 4", false},
      {u"42", u"/home/dj/Music/Song 42.mp3", true},
      {u"[dj]", u"Mix [DJ] edit", true},
      {u"a", u"", false},
      {u"", u"anything", true},
      {u"house", u"Tech hous", false},
      {u"ok", u"\u212A", false},          // shorter than the term
      {u"kick", u"\u212Aick", true},       // the Kelvin sign folds to "k"
      {u"kiss", u"\u212Ai\u017F\u017F", true},  // and the long s to "s"
      {u"caf\u00E9", u"CAF\u00C9 del mar", true},
      {u"caf\u00E9", u"cafe", false},
      {u"aab", u"aaab", true},             // a near miss before the match
      {u"abcab", u"xabcaabcab", true},
  };
  for (const Case& c : cases) {
    const QString term = QString::fromUtf16(c.term), text = QString::fromUtf16(c.text);
    EXPECT_EQ(TermFinder(term).In(text), c.found) << term.toStdString() << " in " << text.toStdString();
    EXPECT_EQ(QtFinds(term, text), c.found) << term.toStdString() << " in " << text.toStdString();
  }
}

TEST(TermFinder, AgreesWithQtOnRandomTexts) {
  RandomTexts make(7);
  for (int n = 0; n < 20000; ++n) {
    const QString term = make(5).remove(QChar(0x212A)), text = make(24);
    EXPECT_EQ(TermFinder(term).In(text), QtFinds(term, text)) << term.toStdString() << " in " << text.toStdString();
  }
}

// Texts laid back to back hold the term when one of them holds it alone: a
// match that runs from one into the next does not count, whatever the
// texts' lengths (empty ones too) and letters.
TEST(TermFinder, InOneOfFindsAMatchWithinOneTextOnly) {
  RandomTexts make(11);
  for (int n = 0; n < 20000; ++n) {
    const QString term = make(4).remove(QChar(0x212A));
    // Now and then no text that is not plain ASCII, as nearly every row.
    const bool ascii = n % 2 == 0;
    QString run;
    std::vector<qsizetype> ends;
    bool inOne = false;
    for (int k = 1 + static_cast<int>(make.random() % 6); k > 0; --k) {
      QString text = make(8);
      if (ascii) text.remove(QChar(0x212A));
      inOne = inOne || TermFinder(term).In(text);
      run += text;
      ends.push_back(run.size());
    }
    EXPECT_EQ(TermFinder(term).InOneOf(run, ends), inOne) << term.toStdString() << " in " << run.toStdString();
  }
}

TEST(TermFinder, EndsWithAsQtInAnyCase) {
  const std::pair<const char16_t*, const char16_t*> cases[] = {
      {u"Song by Artist", u"artist"}, {u"Artist", u"ARTIST"}, {u"Artis", u"Artist"}, {u"Artist x", u"artist"},
      {u"Dr \u212A", u"k"},           {u"", u""},           {u"abc", u""},          {u"CAF\u00C9", u"caf\u00E9"},
  };
  for (const auto& [text, piece] : cases) {
    const QString t = QString::fromUtf16(text), p = QString::fromUtf16(piece);
    EXPECT_EQ(TermFinder::EndsWith(t, p), QStringView(t).endsWith(p, Qt::CaseInsensitive))
        << t.toStdString() << " ends with " << p.toStdString();
  }
}

}  // namespace
}  // namespace player::search
