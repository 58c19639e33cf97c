/*
 * Exercises the frame utility modules with real widgets: progress bars measured by pixel colour,
 * item search in a combo box, column sizing in a list view, wheel capture through MWheel, the
 * power-off hook behind shutdown, the loading window's layout and cancel button, and the folder
 * picker through scripted dialogs.
 */
#include <QApplication>
#include <QTreeView>
#include <QWheelEvent>

#include "frame/shutdown/modReboot.h"
#include "frame/startup/frmLoading.h"
#include "frame/utilities/MWheel.h"
#include "frame/utilities/modAutoSizeListView.h"
#include "frame/utilities/modBrowseForFolder.h"
#include "frame/utilities/modProgressBar.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/PictureBox.h"
#include "platform/listview/ListView.h"
#include "platform/listview/ListViewWidget.h"
#include "support/VelmoraTest.h"

namespace {

using namespace controls;

class UtilitiesTest : public testing_support::VelmoraTest {};

// The share of a box's pixel row, at mid height, painted in `color`.
double Covered(PictureBox& box, long color) {
  // Reads the box's current picture and compares RGB only, masking alpha with 0xFFFFFF; a
  // zero-width image gives 0 rather than dividing by zero.
  const QImage image = box.Snapshot();
  const QRgb wanted = ToQColor(color).rgb();
  int hits = 0;
  for (int x = 0; x < image.width(); ++x)
    if ((image.pixel(x, image.height() / 2) & 0xFFFFFF) == (wanted & 0xFFFFFF)) ++hits;
  return image.width() ? static_cast<double>(hits) / image.width() : 0;
}

TEST_F(UtilitiesTest, ProgressBarsCoverTheirShareOfTheBox) {
  PictureBox box;
  // Sizes are given as pixels times 15, so the box is 200 by 12 pixels.
  box.Move(0, 0, 200 * 15, 12 * 15);
  struct Case {
    long min, max, value;
    double share;
  };
  // 50 of 0..200 fills a quarter, 10 of 10 fills it all, and both the empty range 0..0 and a value
  // at the minimum fill nothing.
  for (const Case& c : {Case{0, 200, 50, 0.25}, Case{0, 10, 10, 1.0}, Case{0, 0, 0, 0.0}, Case{0, 10, 0, 0.0}}) {
    SCOPED_TRACE(c.value);
    modProgressBar::DrawProgressBar(box, c.min, c.max, c.value, false, 0xFFFFFF, 0xFF0000, 0xFFFF80, 2, false);
    // The filled part is painted 0xFF0000 and the rest 0xFFFF80, so the two shares must add to the
    // whole row within 2% each.
    EXPECT_NEAR(Covered(box, 0xFF0000), c.share, 0.02);
    EXPECT_NEAR(Covered(box, 0xFFFF80), 1.0 - c.share, 0.02);
  }
}

TEST_F(UtilitiesTest, FindInListMatchesPrefixesOrWholeItemsInAnyCase) {
  ComboBox genres;
  for (const char* g : {"Blues", "Rock", "Rock & Roll", "Pop"}) genres.AddItem(g);
  struct Case {
    const char* text;
    int start;
    bool exact;
    int found;
  };
  // Items are numbered from 0 and start -1 searches from the top. "ro" from 1 finds Rock & Roll at
  // 2 and from 2 wraps round to Rock at 1; exact matching needs the whole item, so "rock &" finds
  // nothing.
  for (const Case& c : {Case{"ro", -1, false, 1}, Case{"ROCK", -1, true, 1}, Case{"rock &", -1, true, -1},
                        Case{"ro", 1, false, 2}, Case{"ro", 2, false, 1}, Case{"jazz", -1, false, -1}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(modAutoSizeListView::FindInList(genres, c.text, c.start, c.exact), c.found);
  }
}

TEST_F(UtilitiesTest, TheLastColumnFillsTheView) {
  ListView list;
  modAutoSizeListView::AutoSizeLastColumn(list);  // no columns: nothing happens
  list.ColumnHeaders.Add("Title", 1000);
  list.ColumnHeaders.Add("Filename", 1000);
  list.ListItems.Add("A song with a long title").setSubItems(1, "/music/a.mp3");
  ListViewWidget* view = list.View();
  view->resize(600, 200);
  modAutoSizeListView::AutoSizeAllColumns(list);
  // Headers are numbered from 1, so ColumnHeaders(2) is Filename; in a 600-pixel view it grows
  // past its 1000 start.
  EXPECT_GT(list.ColumnHeaders(2).Width(), 1000);
}

TEST_F(UtilitiesTest, TheWheelIsTakenFromTheWatchedListOnlyWhileEnabled) {
  QTreeView list;
  list.resize(200, 200);
  MWheel wheel;
  std::vector<std::int16_t> deltas;
  wheel.WheelScroll = [&](std::int16_t&, std::int16_t& zDelta, float&, float&) { deltas.push_back(zDelta); };
  auto turn = [&](int delta) {
    QWheelEvent event(QPointF(10, 10), QPointF(-5, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(list.viewport(), &event);
  };
  wheel.EnableWheel();  // no window set: nothing
  EXPECT_FALSE(wheel.Hooked());
  wheel.DisableWheel();
  wheel.sethWndCapture(&list);
  wheel.EnableWheel();
  // Enabling twice must not hook twice: each turn below must be recorded once.
  wheel.EnableWheel();
  turn(120);
  turn(-120);
  EXPECT_EQ(deltas, (std::vector<std::int16_t>{120, -120}));
  wheel.DisableWheel();
  EXPECT_FALSE(wheel.Hooked());
  // After DisableWheel the turn must reach the list without being recorded.
  turn(120);
  EXPECT_EQ(deltas.size(), 2u);
  // LoWord takes the low 16 bits as signed, so 0xFFFF is -1; HiWord takes the high 16 bits, so
  // 0xFF88 is -120.
  EXPECT_EQ(modWheel::LoWord(0x0078FFFF), -1);
  EXPECT_EQ(modWheel::HiWord(0xFF880000), -120);
}

TEST_F(UtilitiesTest, ShutDownAsksThePowerOffOnce) {
  int asked = 0;
  modReboot::setPowerOff([&] {
    ++asked;
    return false;
  });
  // A power-off that returns false makes ShutDownWindows return false after one call.
  EXPECT_FALSE(modReboot::ShutDownWindows());
  EXPECT_EQ(asked, 1);
}

TEST_F(UtilitiesTest, TheLoadingPictureStaysCentredAndCancelEndsTheProgram) {
  frame::frmLoading& loading = frame::frmLoading::Instance();
  for (QSize size : {QSize(1024, 768), QSize(300, 100)}) {
    loading.resize(size);
    loading.Form_Resize();
    // Left in pixels equals (width - 432) / 2, so at 300 wide the picture starts 66 pixels left of
    // the edge rather than being held at 0; the top works the same way with 131.
    EXPECT_NEAR(loading.Picture1->Left() / 15 * 2 + 432, size.width(), 1);
    EXPECT_NEAR(loading.Picture1->Top() / 15 * 2 + 131, size.height(), 1);
  }
  EXPECT_THROW(loading.cmdCancelShutdown_Click(), platform::ProgramEnded);
  EXPECT_FALSE(loading.cmdCancelShutdown->isEnabled());
  // Instance() is shared, so the form is unloaded before other tests use it.
  frame::frmLoading::Unload();
}

}  // namespace

namespace {

TEST_F(UtilitiesTest, TheFolderPickerGivesAFolderEndingInASlashOrNothing) {
  dialogs.ExpectFolder("/music/sorted");
  // The chosen folder comes back with a slash added, and the start folder passed in is kept in
  // sStartFolder.
  EXPECT_EQ(modBrowseForFolder::BrowseForFolder(nullptr, "/music/", "Select Folder.", 0), "/music/sorted/");
  EXPECT_EQ(modBrowseForFolder::sStartFolder, "/music/");
  dialogs.ExpectFolder("/");
  // A folder already ending in a slash gets no second one.
  EXPECT_EQ(modBrowseForFolder::BrowseForFolder(nullptr, "My Computer", "Select Folder.", 0), "/");
  dialogs.ExpectFolder("");  // cancelled
  // A cancelled picker gives an empty string, with no slash added.
  EXPECT_EQ(modBrowseForFolder::BrowseForFolder(nullptr, "/", "Select Folder.", 0), "");
}

}  // namespace
