// The Auto-DJ settings panel's select-type box and the log-stats check box,
// reached through the panel as the DJ opens it: "From the top" is kept only
// for a list whose rows the Auto-DJ takes away.
#include "player/autodj/AutoDJTest.h"

namespace player_test {
namespace {

class OptionBoxesTest : public AutoDJTest {
 protected:
  void SetUp() override {
    AutoDJTest::SetUp();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    ClickButton(*frm, 125);
    ClickOn(frm->lblFXLabel(22));
    ASSERT_TRUE(frm->picPLMenu()(127).Visible());
  }
  // The select-type box's next row up or down (towards `row`) picked with an
  // arrow key, through the window.
  void PickSelectType(int row) {
    controls::ComboBox& box = frm->cboSongInfo(6);
    box.setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(box.hasFocus());
    QTest::keyClick(frm->windowHandle(), row > box.ListIndex() ? Qt::Key_Down : Qt::Key_Up);
  }
};

TEST_F(OptionBoxesTest, FromTheTopIsKeptOnlyForAListTheAutoDJEmpties) {
  const QString refusal = QStringLiteral("Cannot select 'From the top' if\r\nthe list cannot be changed!");
  struct Case {
    const char* name;
    controls::ListView* bound;
    controls::ListView* boundAfter;
    QString shown;  // the box's row after the pick
    int selectFrom;
    bool refused;
  };
  const Case cases[] = {
      {"DJ Playlist", &frm->lvwDJPlaylist(), &frm->lvwDJPlaylist(), QStringLiteral("From the top"), 1, false},
      {"Library", &frm->lvwFull(), &frm->lvwFull(), QStringLiteral("Randomly"), 0, true},
      // A list the Auto-DJ does not know is replaced by its own list.
      {"favourites", &frm->lvwFavSecSongs(0), &frm->lvwAutoDJList(), QStringLiteral("From the top"), 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    frm->cboSongInfo(6).setListIndex(0);
    modVariables::iAutoDJSelectFrom = 0;
    modVariables::iAutoDJSelectType = 7;
    modVariables::lvwAutoDJSource = c.bound;
    messages.clear();
    PickSelectType(1);
    EXPECT_EQ(frm->cboSongInfo(6).Text(), c.shown);
    EXPECT_EQ(modVariables::iAutoDJSelectFrom, c.selectFrom);
    EXPECT_EQ(modVariables::lvwAutoDJSource, c.boundAfter);
    EXPECT_EQ(!MessageTexts().empty() && MessageTexts().back() == refusal, c.refused);
    EXPECT_EQ(modVariables::iAutoDJSelectType, c.refused ? 0 : 7);
    if (c.refused) {
      EXPECT_TRUE(Events().join('\n').endsWith("Cannot perform 'from the top' because of list"));
    }
  }
}

// "Randomly" picked for a list the Auto-DJ only reads leaves the remembered
// choice for the lists it empties as it was.
TEST_F(OptionBoxesTest, RandomlyForAListThatIsOnlyReadKeepsTheRememberedChoice) {
  modVariables::lvwAutoDJSource = &frm->lvwDJPlaylist();
  PickSelectType(1);
  ASSERT_EQ(modVariables::iAutoDJSelectFrom, 1);
  modVariables::lvwAutoDJSource = &frm->lvwFull();
  PickSelectType(0);
  EXPECT_EQ(modVariables::iAutoDJSelectFrom, 1);
  EXPECT_TRUE(Events().join('\n').endsWith("Auto DJ Select E = 1"));
}

// The check box greyed counts as on; while it has the focus the window's
// key handling knows a box holds it (bSearchFocus).
TEST_F(OptionBoxesTest, TheLogStatsBoxGreyedCountsAsOnAndMarksTheFocus) {
  frm->chkAutoLogStats->setValue(controls::vbUnchecked);
  ASSERT_FALSE(modVariables::bAutoDJLogStats);
  frm->chkAutoLogStats->setValue(controls::vbGrayed);
  EXPECT_TRUE(modVariables::bAutoDJLogStats);
  EXPECT_EQ(MessageTexts().back(), QStringLiteral("Play stats are 'On' when Auto-DJ is activated"));

  frm->chkAutoLogStats->setFocus();
  QCoreApplication::processEvents();
  EXPECT_TRUE(frm->bSearchFocus);
  frm->picJog(0).setFocus();
  QCoreApplication::processEvents();
  ASSERT_FALSE(frm->chkAutoLogStats->hasFocus());
  EXPECT_FALSE(frm->bSearchFocus);
}

}  // namespace
}  // namespace player_test
