// The keyword search over HTML pages.
#include <QFile>

#include "platform/VbError.h"
#include "player/search/HTML_Search.h"
#include "support/VelmoraTest.h"

namespace {

using player::search::HTML_Search;

class HtmlSearchTest : public testing_support::VelmoraTest {
 protected:
  // A page named `name` in the test's folder holding `html`.
  QString Page(const QString& name, const QByteArray& html) {
    const QString path = TempFolder() + name;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html);
    return path;
  }
  struct Result {
    QString path, title;
    int rating;
    QString preview;
  };
  static std::vector<Result> Results(HTML_Search& pages) {
    std::vector<Result> results;
    QString title, preview;
    qint32 rating = -1;
    for (QString path; !(path = pages.Get_Search_Result(title, rating, preview)).isEmpty();)
      results.push_back({path, title, rating, preview});
    EXPECT_EQ(title, "");
    EXPECT_EQ(rating, 0);
    EXPECT_EQ(preview, "");
    return results;
  }
  static QStringList Titles(HTML_Search& pages) {
    QStringList titles;
    for (const Result& r : Results(pages)) titles << r.title;
    return titles;
  }
};

// A keyword matches a whole word in any case, bare or with one of the
// endings; the page's rating counts every matching word.
TEST_F(HtmlSearchTest, AKeywordMatchesWholeWordsWithTheirEndings) {
  HTML_Search pages;
  const char* words[] = {"Play", "PLAYED", "plays", "player", "playing", "playful", "Play's", "plays'", "playest",
                         "playly", "replay", "playlist", "players", "play-list"};
  const int matches[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1};
  for (std::size_t i = 0; i < std::size(words); ++i) {
    HTML_Search one;
    one.Add_Searchable_HTML(Page("one.htm", QByteArray("<html><title>t</title><body>") + words[i] + "</body></html>"));
    EXPECT_EQ(one.Search_Files("play"), matches[i]) << words[i];
  }
  // Spaces around and case do not matter; a keyword with a space inside never matches.
  pages.Add_Searchable_HTML(Page("mix.htm", "<title>Mixing</title><p>The DJ mixes; the dj mixed. Mix it!</p>"));
  ASSERT_EQ(pages.Search_Files("  Mix , dj  "), 1);
  EXPECT_EQ(Results(pages)[0].rating, 5);
  EXPECT_EQ(pages.Search_Files("the dj"), 0);
}

// Best rated first; equal ratings keep their order unless a better page
// passes them: ratings 1, 1, 2 come out as the third, second, first page.
// A page registered twice is found twice.
TEST_F(HtmlSearchTest, PagesComeBestRatedFirst) {
  HTML_Search pages;
  EXPECT_EQ(pages.Search_Files("beat"), 0);
  EXPECT_TRUE(Results(pages).empty());
  pages.Add_Searchable_HTML(Page("a.htm", "<title>A</title>beat"));
  pages.Add_Searchable_HTML(Page("b.htm", "<title>B</title>beat"));
  pages.Add_Searchable_HTML(Page("c.htm", "<title>C</title>beat beats"));
  EXPECT_EQ(pages.Search_Files("beat"), 3);
  EXPECT_EQ(Titles(pages), QStringList({"C", "B", "A"}));
  pages.Add_Searchable_HTML(Page("a.htm", "<title>A</title>beat"));
  EXPECT_EQ(pages.Search_Files("beat"), 4);
  EXPECT_EQ(Titles(pages), QStringList({"C", "B", "A", "A"}));
  // A keyword given twice counts twice.
  EXPECT_EQ(pages.Search_Files("beats,beats"), 1);
  EXPECT_EQ(Results(pages)[0].rating, 2);
}

// The preview: up to ten words either side of each keyword's first hit
// (the empty word before the page's first counts), the hit in bold when
// asked, then ";" and a line break.
TEST_F(HtmlSearchTest, PreviewsShowTheWordsAroundTheFirstHit) {
  HTML_Search pages;
  pages.Add_Searchable_HTML(Page("p.htm", "one two three"));
  ASSERT_EQ(pages.Search_Files("two", true), 1);
  EXPECT_EQ(Results(pages)[0].preview, "  one <b>two</b> three;\r\n");
  ASSERT_EQ(pages.Search_Files("three,one"), 1);
  EXPECT_EQ(Results(pages)[0].preview, "  one two three;\r\n  one two three;\r\n");
  QByteArray many = "<title>M</title>";
  for (int i = 1; i <= 30; ++i) many += "w" + QByteArray::number(i) + " ";
  pages = HTML_Search();
  pages.Add_Searchable_HTML(Page("m.htm", many));
  ASSERT_EQ(pages.Search_Files("w15"), 1);
  EXPECT_EQ(Results(pages)[0].preview, " w5 w6 w7 w8 w9 w10 w11 w12 w13 w14 w15 w16 w17 w18 w19 w20 w21 w22 w23 w24 w25;\r\n");
}

// Known tags go, unknown ones become words; entities, punctuation and
// line breaks separate words; script text stays as words.
TEST_F(HtmlSearchTest, MarkupIsStrippedIntoWords) {
  struct Case {
    const char* html;
    const char* keyword;
    int rating;
  };
  const Case cases[] = {
      {"a <br/> b", "br", 1},                          // not a known tag: its name is a word
      {"a <BR> b <b>c</b>", "br", 0},                  // known tags go, closing ones too
      {"x <!-- hidden words --> y", "hidden", 0},      // a comment with spaces inside its markers goes whole
      {"x <!--shown--> y", "shown", 1},                // without them its text is words
      {"a < b > c", "b", 1},                           // an empty name is no tag
      {"<script>var secret;</script>", "secret", 1},   // only the tags of a script go
      {"Rock &AMP; Roll", "&", 1},                     // the entities in any case...
      {"say &QUOT;hi&QUOT;", "&QUOT", 1},              // ...but the quote in lower case only
      {"Tom&apos;s", "Tom's", 1},
      {"left,right;up:down", "down", 1},
      {"one\r\ntwo\tthree", "three", 1},
      {"word", "word", 1},                             // a page that is one word
      {"<a href=\"x.htm\">link</a>", "href", 0},       // the anchor's markup goes whole
      {"<span class=\"k\">in</span>", "class", 0},
      {"<custom class=\"k\">in</custom>", "custom", 2},
  };
  for (const Case& c : cases) {
    HTML_Search pages;
    pages.Add_Searchable_HTML(Page("t.htm", c.html));
    pages.Search_Files(c.keyword);
    const auto results = Results(pages);
    EXPECT_EQ(results.empty() ? 0 : results[0].rating, c.rating) << c.html;
  }
}

// The title is the raw text between the title tags; a page without both
// has the title "" (it does not fail). Empty keywords are dropped: they
// would match every page.
TEST_F(HtmlSearchTest, MissingTitlesAndEmptyKeywordsAreHarmless) {
  struct Case {
    const char* html;
    const char* title;
  };
  const Case cases[] = {{"<TiTlE>Mix &amp; <i>Match</i></tItLe> body", "Mix &amp; <i>Match</i>"},
                        {"<title>Never closed body", ""},
                        {"no opening</title> body", ""},
                        {"body only", ""}};
  for (const Case& c : cases) {
    HTML_Search pages;
    pages.Add_Searchable_HTML(Page("t.htm", c.html));
    ASSERT_EQ(pages.Search_Files("body"), 1) << c.html;
    EXPECT_EQ(Results(pages)[0].title, c.title) << c.html;
  }
  HTML_Search pages;
  pages.Add_Searchable_HTML(Page("t.htm", "<title>T</title>body"));
  for (const char* keywords : {"", ",", "body,,", "  ,body", "   "}) {
    const int found = pages.Search_Files(keywords);
    EXPECT_EQ(found, QString(keywords).contains("body") ? 1 : 0) << keywords;
    if (found) {
      EXPECT_EQ(Results(pages)[0].rating, 1) << keywords;
    }
  }
}

TEST_F(HtmlSearchTest, AnUnreadablePageFailsAndIsNotRegistered) {
  HTML_Search pages;
  try {
    pages.Add_Searchable_HTML(TempFolder() + "missing.htm");
    ADD_FAILURE() << "no error";
  } catch (const platform::VbError& e) {
    EXPECT_EQ(e.Number, platform::vbErrFileNotFound);
  }
  pages.Add_Searchable_HTML(Page("t.htm", "word"));
  EXPECT_EQ(pages.Search_Files("word"), 1);
  EXPECT_EQ(Results(pages)[0].path, TempFolder() + "t.htm");
}

}  // namespace
