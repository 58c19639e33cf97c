/*
 * Checks that WebBrowser shows local pages without running their scripts, and follows links and
 * loads resources only inside the folder of the page on show. It also checks that a missing page
 * is named in a notice and that a page is read from disk at each navigation. The fixture writes a
 * pages folder holding a linked second page, plus a page one level up, in a temporary directory.
 */
#include <QDir>
#include <QTemporaryDir>
#include <QTextDocument>

#include "platform/controls/WebBrowser.h"
#include "support/VelmoraTest.h"

namespace {

using namespace controls;

class WebBrowserTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("pages"));
    Write("outside.htm", "<html><body>OUTSIDE</body></html>");
    Write("pages/second.htm", "<html><body><p>SECOND</p></body></html>");
    Write("pages/index.htm",
          "<html><head><title>Help</title><script>document.write('SCRIPTRAN')</script></head><body>"
          "<p>FIRST</p><p><a href=\"second.htm\">next</a> <a href=\"http://example.com/\">web</a> "
          "<a href=\"../outside.htm\">up</a></p><script>alert('SCRIPTRAN')</script></body></html>");
  }
  void Write(const QString& name, const QByteArray& text) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // Canonical paths, so that the temporary directory's path compares equal to what LocationURL
  // reports.
  QString Page(const QString& name) const { return QFileInfo(dir.filePath(name)).canonicalFilePath(); }

  QTemporaryDir dir;
};

TEST_F(WebBrowserTest, ShowsLocalPagesAndRunsNoScript) {
  WebBrowser browser;
  browser.Navigate(dir.filePath("pages/index.htm"));
  EXPECT_EQ(browser.LocationURL(), Page("pages/index.htm"));
  EXPECT_TRUE(browser.toPlainText().contains("FIRST"));
  // Neither the scripts' output nor their source text may appear.
  EXPECT_FALSE(browser.toPlainText().contains("SCRIPTRAN"));
  EXPECT_FALSE(browser.toPlainText().contains("alert"));
}

// Links lead to pages of the same folder only: a web address or a page
// outside the folder leaves the page on show.
TEST_F(WebBrowserTest, FollowsOnlyLinksIntoThePagesFolder) {
  WebBrowser browser;
  browser.Navigate(dir.filePath("pages/index.htm"));
  // A web address, a page one level up, an absolute file URL and a page that does not exist each
  // leave the index on show.
  for (const char* away : {"http://example.com/", "../outside.htm", "file:///etc/passwd", "missing.htm"}) {
    emit browser.anchorClicked(QUrl(away));
    EXPECT_EQ(browser.LocationURL(), Page("pages/index.htm")) << away;
  }
  emit browser.anchorClicked(QUrl("second.htm"));
  EXPECT_EQ(browser.LocationURL(), Page("pages/second.htm"));
  EXPECT_TRUE(browser.toPlainText().contains("SECOND"));
}

TEST_F(WebBrowserTest, LoadsNoResourceFromOutsideThePagesFolder) {
  WebBrowser browser;
  browser.Navigate(dir.filePath("pages/index.htm"));
  // A page in the same folder loads, while each outside address gives an invalid variant.
  EXPECT_TRUE(browser.loadResource(QTextDocument::HtmlResource, QUrl("second.htm")).isValid());
  for (const char* away : {"http://example.com/logo.png", "../outside.htm", "ftp://example.com/a.css"})
    EXPECT_FALSE(browser.loadResource(QTextDocument::ImageResource, QUrl(away)).isValid()) << away;
}

// A page that is not there: a notice naming it; the page is read anew at
// every navigation.
TEST_F(WebBrowserTest, NamesAMissingPageAndReadsAPageAnewEachTime) {
  WebBrowser browser;
  const QString missing = dir.filePath("pages/none.htm");
  browser.Navigate(missing);
  EXPECT_TRUE(browser.toPlainText().contains("This page cannot be displayed."));
  EXPECT_TRUE(browser.toPlainText().contains(missing));
  // A missing page leaves no location.
  EXPECT_EQ(browser.LocationURL(), "");
  browser.Navigate(dir.filePath("pages/second.htm"));
  // The page is rewritten after it was shown, so CHANGED appears only if the second navigation
  // reads the file again.
  Write("pages/second.htm", "<html><body><p>CHANGED</p></body></html>");
  browser.Navigate(dir.filePath("pages/second.htm"));
  EXPECT_TRUE(browser.toPlainText().contains("CHANGED"));
}

}  // namespace
