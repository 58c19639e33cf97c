/*
 * Checks that a drop onto a Label reaches its DragDrop handler with the PictureBox source, the row
 * data and the point in twips, after the DragOver states. It also checks that a drop from outside
 * the program, or onto a control with no DragDrop handler, is refused. The fixture records each
 * drop and each DragOver state for the tests to compare.
 */
#include <QUrl>

#include "platform/controls/Drag.h"
#include "platform/controls/Label.h"
#include "platform/controls/PictureBox.h"
#include "support/VelmoraTest.h"

namespace {

using namespace controls;

class DragTest : public testing_support::VelmoraTest {
 protected:
  DragTest() {
    // 1500 by 600 twips is 100 by 40 pixels, so pixel (10, 4) arrives as (150, 60).
    target.Move(0, 0, 1500, 600);
    target.DragDrop = [this](const DragSource& source, float x, float y) {
      dropped = source;
      dropX = x;
      dropY = y;
      ++drops;
    };
    target.DragOver = [this](const DragSource&, float, float, int state) { states << state; };
  }
  PictureBox source;
  Label target;
  DragSource dropped;
  float dropX = 0, dropY = 0;
  int drops = 0;
  QList<int> states;
};

TEST_F(DragTest, ADropArrivesWithItsSourceAndRowData) {
  const DragPayload payload({&source, QVariant(QStringLiteral("C:/songs/a.mp3"))});
  EXPECT_TRUE(SimulateDrop(&target, payload, {10, 4}));
  EXPECT_EQ(drops, 1);
  EXPECT_EQ(dropped.Control, &source);
  EXPECT_EQ(dropped.Data.toString(), "C:/songs/a.mp3");
  EXPECT_FLOAT_EQ(dropX, 150);
  EXPECT_FLOAT_EQ(dropY, 60);
  EXPECT_EQ(states, QList<int>({vbEnter, vbOver}));
}

TEST_F(DragTest, DropsFromOutsideTheProgramAreRefused) {
  QMimeData files;
  files.setUrls({QUrl::fromLocalFile("/tmp/x.mp3")});
  files.setText("/tmp/x.mp3");
  EXPECT_FALSE(SimulateDrop(&target, files));
  EXPECT_EQ(drops, 0);
  EXPECT_TRUE(states.isEmpty());
}

TEST_F(DragTest, AControlWithoutADropHandlerRefusesOurDrops) {
  PictureBox plain;
  EXPECT_FALSE(SimulateDrop(&plain, DragPayload({&source, {}})));
}

}  // namespace
