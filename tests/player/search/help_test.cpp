// The Help button's viewer and the help pages it shows.
#include <QDirIterator>
#include <QRegularExpression>

#include "platform/Folders.h"
#include "platform/controls/WebBrowser.h"
#include "player/search/SearchTest.h"

namespace player_test {
namespace {

using HelpTest = SearchTest;

TEST_F(HelpTest, HelpOpensAndClosesTheViewerWithTheHelpPages) {
  controls::PictureBox& viewer = frm->picPLMenu()(158);
  Press(8);  // More opens its menu: the help viewer lies in front of it
  ASSERT_TRUE(frm->picPLMenu()(105).Visible());
  viewer.Move(600, 900, 3000, 2000);  // wherever the DJ left it
  Press(156);
  ASSERT_TRUE(viewer.Visible());
  EXPECT_EQ(viewer.Left(), 2265);
  EXPECT_EQ(viewer.Top(), 150);
  EXPECT_EQ(viewer.Width(), 9630);
  EXPECT_EQ(viewer.Height(), 5550);
  EXPECT_TRUE(frm->picPLMenu()(105).Visible());
  const QRect both = viewer.geometry() & frm->picPLMenu()(105).geometry();
  ASSERT_FALSE(both.isEmpty());
  EXPECT_EQ(frm->picMain->childAt(both.center()), frm->webSearch->viewport());
  EXPECT_EQ(frm->webSearch->LocationURL(), platform::ProgramFolder() + "documentation/index.htm");
  EXPECT_EQ(frm->webSearch->documentTitle(), "Velmora Help");
  // Closing the playlist pop-ups and switching lists leave it open.
  frm->CloseAllPLWindows();
  QTest::mouseClick(&frm->picPLMenu()(145), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(viewer.Visible());
  Press(156);
  EXPECT_FALSE(viewer.Visible());
}

// The viewer's foot holds the search line and its Search button, in front
// of the page: the DJ can type into the line (the deck keys stand aside
// meanwhile, Enter types nothing), and a click on the button starts nothing.
TEST_F(HelpTest, TheViewerShowsTheSearchLineAndItsButtonInFrontOfThePage) {
  Press(156);
  controls::PictureBox& viewer = frm->picPLMenu()(158);
  ASSERT_TRUE(viewer.Visible());
  controls::TextBox& line = frm->txtSongInfo(3);
  controls::PictureBox& search = frm->picPLMenu()(159);
  EXPECT_EQ(line.parentWidget(), &viewer);
  EXPECT_EQ(search.parentWidget(), &viewer);
  EXPECT_EQ(line.Text(), "Enter search here...");
  using Place = std::vector<double>;
  EXPECT_EQ((Place{line.Left(), line.Top(), line.Width(), line.Height()}), (Place{135, 5145, 7890, 240}));
  EXPECT_EQ((Place{search.Left(), search.Top(), search.Width(), search.Height()}), (Place{8070, 5070, 1425, 390}));
  EXPECT_EQ(search.Picture(), frm->imgButtons.ListImages(221).Picture);
  EXPECT_EQ(viewer.childAt(line.geometry().center()), &line);
  EXPECT_EQ(viewer.childAt(search.geometry().center()), &search);

  QTest::mouseClick(&line, Qt::LeftButton);
  EXPECT_TRUE(line.hasFocus());
  EXPECT_TRUE(frm->bSearchFocus);
  line.selectAll();
  QTest::keyClicks(&line, "dance");
  QTest::keyClick(&line, Qt::Key_Return);
  EXPECT_EQ(line.Text(), "dance");

  const QString url = frm->webSearch->LocationURL();
  QTest::mouseClick(&search, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(viewer.Visible());
  EXPECT_EQ(frm->webSearch->LocationURL(), url);
  EXPECT_EQ(line.Text(), "dance");
}

// Clicking into the help page marks a text field as focused; leaving it
// lets the mark go, so the focus poll takes up the list on show again.
TEST_F(HelpTest, LeavingTheHelpPageLetsTheFocusMarkGo) {
  player::views::ShowPage(*frm, kLibrary);
  AddRow(frm->lvwFull(), "1", "One", "A", "/m/1.mp3");
  AddRow(frm->lvwFull(), "1", "Two", "A", "/m/2.mp3");
  Select(frm->lvwFull(), 1);
  FastTick();
  Press(156);
  QTest::mouseClick(frm->webSearch->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_TRUE(frm->webSearch->hasFocus());
  EXPECT_TRUE(frm->bSearchFocus);
  Select(frm->lvwFull(), 2);
  FastTick();  // the poll stands aside while the page has the focus
  EXPECT_EQ(frm->sInfoPanelFile, "/m/1.mp3");
  ClickRow(frm->lvwFull(), 2);
  EXPECT_FALSE(frm->bSearchFocus);
  FastTick();
  EXPECT_EQ(frm->sInfoPanelFile, "/m/2.mp3");
}

// The help pages are local: every link leads to a page beside them, none
// to the network, and no page holds a script.
TEST_F(HelpTest, TheHelpPagesAreLocalAndLinkedTogether) {
  const QString folder = platform::ProgramFolder() + "documentation/";
  QDirIterator pages(folder, {"*.htm", "*.html"});
  QStringList seen;
  while (pages.hasNext()) {
    const QString page = pages.next();
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_FALSE(html.contains("<script", Qt::CaseInsensitive)) << page.toStdString();
    EXPECT_FALSE(html.contains("://")) << page.toStdString();
    const QRegularExpression links(R"((?:href|src)\s*=\s*"([^"#]*)(#[^"]*)?")", QRegularExpression::CaseInsensitiveOption);
    for (auto match = links.globalMatch(html); match.hasNext();) {
      const QString target = match.next().captured(1);
      if (target.isEmpty()) continue;
      EXPECT_TRUE(QFileInfo::exists(folder + target)) << page.toStdString() << " -> " << target.toStdString();
      seen << target;
    }
  }
  EXPECT_TRUE(seen.contains("search.htm"));
  EXPECT_TRUE(seen.contains("keys.htm"));
}

}  // namespace
}  // namespace player_test
