// The face centred in the window, the controls outside it placed beside
// it, the painted knobs, and the list scroll bar's press and drag.
#include "player/support/PlayerFixture.h"
#include "platform/listview/ListViewWidget.h"
#include "frame/Messages.h"
#include "player/views/PageSwitch.h"
#include "player/views/PlaylistInfoFace.h"
#include "player/window/Knobs.h"

namespace player_test {
namespace {

using LayoutTest = PlayerTest;

// At 1016 by 741 pixels the window is exactly the face's 15240 by 11115 twips (15 twips a pixel),
// so the face sits at the origin and every control stands at its design coordinates with no offset
// added.
TEST_F(LayoutTest, AtTheDesignSizeEveryControlKeepsItsDesignPlace) {
  player::frmPlayer& frm = Window();
  frm.resize(1016, 741);  // 15240 by 11115 twips
  frm.Form_Resize();
  EXPECT_DOUBLE_EQ(frm.picMain->Left(), 0);
  EXPECT_DOUBLE_EQ(frm.picMain->Top(), 0);
  EXPECT_DOUBLE_EQ(frm.picPLMenu()(153).Left(), 3690);
  EXPECT_DOUBLE_EQ(frm.picPLMenu()(153).Top(), 6930);
  EXPECT_DOUBLE_EQ(frm.picPLMenu()(154).Left(), 11010);
  EXPECT_DOUBLE_EQ(frm.picPLMenu()(93).Left(), 7005);
  EXPECT_DOUBLE_EQ(frm.picPLMenu()(93).Top(), 6615);
  EXPECT_DOUBLE_EQ(frm.picPLMenu()(100).Width(), 2445);
  EXPECT_DOUBLE_EQ(frm.picPLMenu()(100).Height(), 2115);
}

// 1024 by 768 pixels is 15360 by 11520 twips; the surplus is split evenly, and every control
// outside the face is shifted by the same margin as the face itself.
TEST_F(LayoutTest, ALargerWindowShowsAnEvenMarginAroundTheFace) {
  player::frmPlayer& frm = Window();
  frm.resize(1024, 768);
  frm.Form_Resize();
  EXPECT_DOUBLE_EQ(frm.picMain->Left(), 60);    // (15360 - 15240) / 2
  EXPECT_DOUBLE_EQ(frm.picMain->Top(), 202.5);  // (11520 - 11115) / 2
  EXPECT_DOUBLE_EQ(frm.picPLMenu()(153).Left(), 60 + 3690);
  EXPECT_DOUBLE_EQ(frm.picPLMenu()(154).Top(), 202.5 + 6930);
  EXPECT_DOUBLE_EQ(frm.picPLMenu()(100).Left(), 60 + 6420);
  EXPECT_DOUBLE_EQ(frm.picPLMenu()(100).Top(), 202.5 + 4545);
}

// At 800 by 600 (12000 by 9000 twips) the margins turn negative, -1620 and -1057.5, so the face is
// cut by the same amount on each side.
TEST_F(LayoutTest, ASmallerWindowCutsTheFaceEvenly) {
  player::frmPlayer& frm = Window();
  frm.resize(800, 600);
  frm.Form_Resize();
  EXPECT_DOUBLE_EQ(frm.picMain->Left(), (12000 - 15240) / 2.0);
  EXPECT_DOUBLE_EQ(frm.picMain->Top(), (9000 - 11115) / 2.0);
}

// Every one of the eleven pages shares one left edge, width and height. The iPod list and the bar
// below it are placed from the page height, so a change to kPageHeight moves both.
TEST_F(LayoutTest, TheLoadLaysThePagesAndListsAsDesigned) {
  player::frmPlayer& frm = Load();
  for (int page = 0; page <= 10; ++page) {
    EXPECT_DOUBLE_EQ(frm.picPlaylists(page).Left(), 1185);
    EXPECT_DOUBLE_EQ(frm.picPlaylists(page).Width(), 13035);
    EXPECT_DOUBLE_EQ(frm.picPlaylists(page).Height(), player::views::kPageHeight);
  }
  EXPECT_DOUBLE_EQ(frm.lvwIPod().View()->Height(), player::views::kPageHeight - 600);
  EXPECT_DOUBLE_EQ(frm.picPLMenu()(161).Top(), player::views::kPageHeight - 1190);
  EXPECT_DOUBLE_EQ(frm.picFXSettings(1).Height(), 1530);
  EXPECT_DOUBLE_EQ(frm.picFXSettings(4).Height(), 1470);
  EXPECT_EQ(frm.picPLMenu()(150).Picture(), frm.imgButtons.ListImages(209).Picture);
  EXPECT_EQ(frm.picJog(1).Picture(), frm.imgJog.ListImages(5).Picture);
}

// The ticker between the jog wheels at the face's foot, the mixer strip
// over it; under the lists the list title between its arrows, all three
// clear of the master volume button below them.
TEST_F(LayoutTest, TheTickerLiesBetweenTheWheelsUnderTheMixerAndTheTitleBetweenItsArrows) {
  // Rectangles are mapped into window coordinates so controls with different parents can be
  // compared. QRect's right() is left plus width minus one, so the +1 checks make the ticker touch
  // both wheels with no gap and no overlap.
  player::frmPlayer& frm = Load();
  frm.resize(1016, 741);
  frm.Form_Resize();
  auto onFace = [&](const QWidget& w) { return QRect(w.mapTo(&frm, QPoint(0, 0)), w.size()); };
  const QRect ticker = onFace(frm.picUnchanged(1)), strip = onFace(*frm.picMainMiddle);
  const QRect left = onFace(frm.picJog(0)), right = onFace(frm.picJog(1));
  EXPECT_EQ(ticker.left(), left.right() + 1);
  EXPECT_EQ(ticker.right() + 1, right.left());
  EXPECT_EQ(ticker.bottom(), frm.picMain->geometry().bottom());
  EXPECT_GT(strip.left(), left.right());
  EXPECT_LT(strip.right(), right.left());
  EXPECT_LE(strip.bottom(), ticker.top());
  const QRect title = onFace(*frm.picPlaylistTitle), previous = onFace(frm.picPLMenu()(144)),
              next = onFace(frm.picPLMenu()(145)), volume = onFace(frm.picPLMenu()(93));
  const QRect pages = onFace(frm.picPlaylists(1));
  EXPECT_LT(previous.right(), title.left());
  EXPECT_GT(next.left(), title.right());
  for (const QRect& r : {title, previous, next}) {
    EXPECT_GT(r.top(), pages.bottom());
    EXPECT_FALSE(r.intersects(volume));
  }
}

// Painting twice must leave the knob where the first paint put it, so each paint places the knob
// afresh rather than adding to its last position.
TEST_F(LayoutTest, RepaintingTwiceGivesTheSameKnobs) {
  player::frmPlayer& frm = Load();
  frm.Form_Paint();
  const QPoint first = player::PaintedKnob(frm.picPitch(0))->pos();
  frm.Form_Paint();
  EXPECT_EQ(player::PaintedKnob(frm.picPitch(0))->pos(), first);
  // 42800 is (42800 - 32000) * 0.0701613 = 758 twips down the track.
  EXPECT_NEAR(player::PaintedKnob(frm.picPitch(0))->Top(), 757.7, 0.5);
  // (-29 + 255) is 226, and 226 times 3.23301 gives about 730.7 twips from the track's left edge.
  EXPECT_NEAR(player::PaintedKnob(*frm.picCrossfade)->Left(), (-29 + 255) * 3.23301, 0.5);
}

// The window is loaded only on the first WithRows call; later calls reuse it through Window().
// Each call empties the Library list, refills it with rows numbered from 1 and shows page 1, so
// the cases of one test can run in a row.
class ScrollBarTest : public PlayerTest {
 protected:
  player::frmPlayer& WithRows(int rows) {
    player::frmPlayer& frm = loaded_ ? Window() : Load();
    loaded_ = true;
    frm.lvwFull().ListItems.Clear();
    for (int i = 1; i <= rows; ++i) frm.lvwFull().ListItems.Add(QString::number(i));
    player::views::ShowPage(frm, 1);
    return frm;
  }
  static int Selected(player::frmPlayer& frm) {
    const auto item = frm.lvwFull().SelectedItem();
    return item ? item->Index() : 0;
  }
  // Dividing by 3.255 turns the knob's twip offset back into the units given to ScrollOnPlaylist.
  // A result of -1 means no knob has been painted.
  static double Thumb(player::frmPlayer& frm) {
    controls::PictureBox* thumb = player::PaintedKnob(frm.picMainPLScroll(1));
    return thumb ? thumb->Top() / 3.255 : -1;
  }
  bool loaded_ = false;
};

// The selection is cleared before each press, so a row of 0 means nothing got selected. With three
// rows, 1000 and 1200 both reach row 3, and the thumb stays between 0 and 995 however far the
// press lies outside the track.
TEST_F(ScrollBarTest, APressSelectsTheRowAtTheSameHeight) {
  struct Case {
    float y;
    int row;      // 0: the selection stays unchanged (none)
    double thumb;
  };
  const Case cases[] = {{100, 0, 100}, {500, 2, 500}, {1000, 3, 995}, {3, 0, 3},
                        {0.5f, 1, 0.5}, {-40, 1, 0},  {1200, 3, 995}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    player::frmPlayer& frm = WithRows(3);
    frm.lvwFull().setSelectedItem(std::nullopt);
    frm.ScrollOnPlaylist(controls::vbLeftButton, c.y);
    EXPECT_EQ(Selected(frm), c.row);
    EXPECT_NEAR(Thumb(frm), c.thumb, 0.5);
  }
}

// Neither the right button nor a press with no button changes the selection, and no knob is
// painted at all.
TEST_F(ScrollBarTest, OnlyTheLeftButtonMovesIt) {
  player::frmPlayer& frm = WithRows(3);
  frm.ScrollOnPlaylist(controls::vbRightButton, 500);
  frm.ScrollOnPlaylist(0, 500);
  // The row the filling named and highlighted stays the selected one.
  EXPECT_EQ(Selected(frm), 1);
  EXPECT_TRUE(frm.lvwFull().ListItems(1).Selected());
  EXPECT_EQ(player::PaintedKnob(frm.picMainPLScroll(1)), nullptr);
}

// With no rows to select, the press still moves the thumb to 700.
TEST_F(ScrollBarTest, AnEmptyListKeepsItsSelectionAndTheThumbFollows) {
  player::frmPlayer& frm = WithRows(0);
  frm.ScrollOnPlaylist(controls::vbLeftButton, 700);
  EXPECT_NEAR(Thumb(frm), 700, 0.5);
}

// With 1000 rows a press at 123 selects row 120, so the chosen row falls on a multiple of ten.
TEST_F(ScrollBarTest, AThousandRowsAreReachedEveryTenthRow) {
  player::frmPlayer& frm = WithRows(1000);
  frm.ScrollOnPlaylist(controls::vbLeftButton, 123);
  EXPECT_EQ(Selected(frm), 120);
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

// The whole window drawn offscreen; with VELMORA_SHOT set the picture is
// kept there for a look by eye.
TEST_F(LayoutTest, TheWindowDrawsItsFaceAtScreenSize) {
  // The library file is written before Load so that the list starts with two tab-separated rows.
  WriteFile(Profile("playlists/fullplaylist.vlm"),
            "120.0\tOne More Time\tDaft Punk\t05:20.0\tHouse\t/m/one.mp3\r\n"
            "99.0\tTeardrop\tMassive Attack\t05:29.0\tTrip-Hop\t/m/two.mp3\r\n");
  player::frmPlayer& frm = Load();
  player::views::ShowPage(frm, 1);
  frm.resize(1024, 768);
  frm.Form_Resize();
  frame::AddNewBasicMessage(QStringLiteral("Welcome to Velmora"));
  const QImage shot = frm.grab().toImage();
  EXPECT_EQ(shot.size(), QSize(1024, 768));
  // The image is saved only when the variable is set and not empty; otherwise the test only checks
  // the size.
  if (const QByteArray path = qgetenv("VELMORA_SHOT"); !path.isEmpty()) shot.save(QString::fromUtf8(path));
}

}  // namespace
}  // namespace player_test
