// The DJ's key sequence on real decks: a list switch, deck 1's play key,
// deck 1's tempo tap and a typed play command each act exactly once, as
// the keys reach the window and the list that has the focus.
#include <QTest>

#include "player/decks/DeckTest.h"

namespace player_test {
namespace {

class KeySequenceTest : public DeckTest {
 protected:
  qsizetype Count(const QString& event) { return Events().count(event); }
  qsizetype Said(const QString& text) {
    return std::count_if(messages.begin(), messages.end(),
                         [&](const frame::MessageRow& row) { return row.Message == text; });
  }
  // The window, as the window system delivers keys: it hands them to the
  // focused control.
  static QWindow* Focus(player::frmPlayer& frm) { return frm.windowHandle(); }
};

TEST_F(KeySequenceTest, CtrlLF2CtrlNum1AndTypedPP1EachRunOnce) {
  frm->show();
  frm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
  player::views::ShowPage(*frm, kDJPlaylist);
  frm->iViewPLIndex = 3;
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("clicks.mp3", "d1.mp3"), false));
  const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
  WaitDecoded(d.bytFile);
  const qsizetype closes = Count("Closed all playlist windows");

  QTest::keyClick(Focus(*frm), Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(frm->iViewPLIndex, 1);
  EXPECT_TRUE(frm->lvwFull().Visible());
  EXPECT_EQ(Count("Closed all playlist windows"), closes + 1);

  frm->lvwFull().View()->setFocus();
  QTest::keyClick(Focus(*frm), Qt::Key_F2);
  EXPECT_EQ(Count("Player 1 Play"), 1);
  ASSERT_NE(d.lngChannel, 0);
  EXPECT_FALSE(Paused(1, d.lngChannel));  // a second press would have paused it again

  frm->DeckP1.iBPM = 120;  // a tempo the beat lights follow: each tap writes one interval
  const int slot = frm->iBPMTapLenNum;
  QTest::keyClick(Focus(*frm), Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(frm->iBPMTapLenNum, slot < 1 || slot > 5 ? 2 : slot % 5 + 1);  // one interval written
  EXPECT_EQ(frm->DeckP1.sFilename, TempFolder() + "d1.mp3");  // the tap loads nothing

  QTest::keyClick(Focus(*frm), Qt::Key_Slash);
  for (Qt::Key key : {Qt::Key_P, Qt::Key_P, Qt::Key_1}) QTest::keyClick(Focus(*frm), key);
  QTest::keyClick(Focus(*frm), Qt::Key_Return);
  EXPECT_EQ(Count("Player 1 Play"), 2);
  EXPECT_TRUE(Paused(1, d.lngChannel));  // play pressed while playing: paused
  EXPECT_EQ(Said("Play player 1\r\nExecuted!"), 1);
  EXPECT_FALSE(frm->bCommandMode);
  EXPECT_EQ(Count("Closed all playlist windows"), closes + 1);
  EXPECT_EQ(frm->iViewPLIndex, 1);
}

}  // namespace
}  // namespace player_test
