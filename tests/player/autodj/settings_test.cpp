// The Auto-DJ settings panel's Ok and the list binding of the More menu,
// reached through their hot spots and buttons.
#include <QImage>
#include <QLocale>
#include <QScopeGuard>

#include "frame/INI.h"
#include "frame/modVariables.h"
#include "frame/SettingsFiles.h"
#include "player/autodj/AutoDJTest.h"
#include "player/views/PageSwitch.h"

namespace player_test {
namespace {

class SettingsTest : public AutoDJTest {
 protected:
  void Ok(const QString& fade, const QString& play) {
    // The Settings row opens the panel with the times in use.
    if (!frm->picPLMenu()(127).Visible()) {
      if (!frm->picPLMenu()(126).Visible()) ClickButton(*frm, 125);
      ClickOn(frm->lblFXLabel(22));
    }
    frm->txtSongInfo(1).setText(fade);
    frm->txtSongInfo(2).setText(play);
    ClickOn(frm->lblFXLabel(25));
  }
};

TEST_F(SettingsTest, OkStoresTimesAsTypedOrRefusesThem) {
  const QString invalid = QStringLiteral("Settings not changed! Invalid values.");
  const QString notBelow = QStringLiteral("Settings not changed!\r\nPlay time must be less than fade time.");
  struct Case {
    const char* fade;
    const char* play;
    QString message;  // the refusal; empty when saved
    int fadeTime, fadePlay;
  };
  const Case cases[] = {
      {"20", "10", {}, 20, 10},
      {"10", "10", notBelow, 20, 10},
      {"20.0", "10", {}, 20, 10},
      {"10.4", "10.4", {}, 10, 10},
      {"25", "", invalid, 10, 10},
      {"1,5", "1", invalid, 10, 10},  // a comma is no decimal point, whatever the desktop's locale
      {"40000", "10", invalid, 10, 10},  // no 16-bit time
      // Both times count to two decimals: 10.004 is no longer than 10, and
      // 11.499 and 10.501 are 11.50 and 10.50, whole seconds 12 and 10.
      {"10.004", "10", notBelow, 10, 10},
      {"11.499", "10.501", {}, 12, 10},
  };
  frm->cboSongInfo(7).setListIndex(0);
  // A desktop whose decimal mark is the comma.
  const QLocale desktop;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  const auto restore = qScopeGuard([&] { QLocale::setDefault(desktop); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fade + std::string(" / ") + c.play);
    messages.clear();
    Ok(c.fade, c.play);
    EXPECT_EQ(modVariables::iFadeTime, c.fadeTime);
    EXPECT_EQ(modVariables::iFadePlay, c.fadePlay);
    ASSERT_FALSE(MessageTexts().empty());
    if (!c.message.isEmpty()) {
      EXPECT_EQ(MessageTexts().back(), c.message);
      EXPECT_NE(ReadProfile("AUTODJ", "FADETIME"), QString::fromLatin1(c.fade));
      continue;
    }
    EXPECT_EQ(ReadProfile("AUTODJ", "FADETIME"), QString::fromLatin1(c.fade));
    EXPECT_EQ(ReadProfile("AUTODJ", "FADEPLAY"), QString::fromLatin1(c.play));
    EXPECT_EQ(ReadProfile("AUTODJ", "CROSS-SPEED"), "0");
    EXPECT_EQ(MessageTexts().back(), QStringLiteral("Saved!\r\nFade Time: ") + c.fade + " seconds\r\nPlay Time: " +
                                         c.play + " seconds\r\nCrossfade speed: Slow\r\nSelect from: Library\r\nLog Stats: Yes");
    EXPECT_FALSE(frm->picPLMenu()(127).Visible());
  }
}

// The panel's picture draws its titles and its Ok key around the window's
// boxes: the key only under the Ok spot, nothing under a box, and no label
// of the window repeats what the picture says, before and after an Ok.
TEST_F(SettingsTest, OkLooksPressedOnlyUnderItsSpotAndCoversNoBox) {
  ClickButton(*frm, 125);
  ClickOn(frm->lblFXLabel(22));
  controls::PictureBox& panel = frm->picPLMenu()(127);
  ASSERT_TRUE(panel.Visible());
  EXPECT_EQ(panel.Picture(), frm->imgButtons.ListImages(199).Picture);
  Ok(QStringLiteral("10"), QStringLiteral("10"));  // refused: the panel stays
  ASSERT_TRUE(panel.Visible());
  EXPECT_EQ(panel.Picture(), frm->imgButtons.ListImages(199).Picture);

  const QImage up = frm->imgButtons.ListImages(199).Picture.Pixmap().toImage();
  const QImage pressed = frm->imgButtons.ListImages(200).Picture.Pixmap().toImage();
  ASSERT_EQ(up.size(), panel.size());
  ASSERT_EQ(pressed.size(), panel.size());
  const QRect spot = frm->lblFXLabel(25).geometry();
  EXPECT_EQ(frm->lblFXLabel(25).parentWidget(), &panel);
  for (int y = 0; y < up.height(); ++y)
    for (int x = 0; x < up.width(); ++x)
      ASSERT_TRUE(up.pixel(x, y) == pressed.pixel(x, y) || spot.contains(x, y)) << x << ", " << y;

  const QWidget* boxes[] = {&frm->txtSongInfo(1), &frm->txtSongInfo(2), &frm->cboSongInfo(7),
                            &frm->cboSongInfo(8), &frm->cboSongInfo(6), frm->chkAutoLogStats};
  for (const QWidget* box : boxes) {
    SCOPED_TRACE(box->metaObject()->className());
    const QRect r = box->geometry();
    EXPECT_EQ(box->parentWidget(), &panel);
    EXPECT_FALSE(r.intersects(spot));
    for (const QImage* image : {&up, &pressed})
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
          ASSERT_EQ(image->pixel(x, y), image->pixel(r.topLeft())) << x << ", " << y;
  }
  for (const QWidget* child : panel.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (const auto* label = dynamic_cast<const controls::Label*>(child)) {
      EXPECT_TRUE(label->Caption().isEmpty()) << label->Caption().toStdString();
    }
  }
}

TEST_F(SettingsTest, TheMoreMenuBindsTheShownListOrRefusesIt) {
  AddSongs(frm->lvwMostPlayed(), QStringLiteral("most"), 1);
  struct Case {
    Page page;
    QString message;
    controls::ListView* bound;
  };
  const QString refusedLibrary =
      "List not bound!\r\nYou need songs in Library\r\n before you can bind Auto-DJ to that list.\r\n\r\nChange the "
      "Auto-DJ list or add songs to Library\r\n\r\nDJ Playlist is still bound for Auto-DJ";
  const Case cases[] = {
      {kDJPlaylist,
       "Auto-DJ Playlist is bound to DJ Playlist\r\n\r\nNo songs were found in list.\r\nRandomly selected from library.",
       &frm->lvwDJPlaylist()},
      {kLibrary, refusedLibrary, &frm->lvwDJPlaylist()},
      {kNotes, "Cannot bind to 'Notes'...\r\nChange playlists and try again.", &frm->lvwDJPlaylist()},
      {kMostPlayed, "Auto-DJ Playlist is bound to Most Played", &frm->lvwMostPlayed()},
  };
  frm->cboSongInfo(6).setListIndex(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    player::views::ShowPage(*frm, c.page);
    ClickButton(*frm, 128);
    ASSERT_FALSE(MessageTexts().empty());
    EXPECT_EQ(MessageTexts().back(), c.message);
    EXPECT_EQ(modVariables::lvwAutoDJSource, c.bound);
  }
  // Most Played cannot give its rows from the top.
  EXPECT_EQ(frm->cboSongInfo(6).Text(), QStringLiteral("Randomly"));
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

// A choice the box does not offer, stored by hand (one past the last row
// as much as a far one), is reported, and on Ignore the box stays without a
// selection; -1, which power-down stores for such a box, is taken back
// without a report. The last row itself is taken.
struct StoredChoice {
  const char* section;
  const char* key;
  const char* value;
  int box;     // cboSongInfo index
  int shown;   // the row the box shows
  bool reported;
};
void PrintTo(const StoredChoice& c, std::ostream* os) { *os << c.key << "=" << c.value; }

class StoredChoiceTest : public PlayerTest, public testing::WithParamInterface<StoredChoice> {};

TEST_P(StoredChoiceTest, AStoredChoiceOutOfRangeIsReportedAndLeavesNoSelection) {
  const StoredChoice& c = GetParam();
  SetProfile(c.section, c.key, c.value);
  player::frmPlayer& frm = Load();
  EXPECT_EQ(frm.cboSongInfo(c.box).ListIndex(), c.shown);
  if (c.box == 7) {
    EXPECT_EQ(modVariables::iCrossSpeed, c.shown);
  }
  EXPECT_EQ(modVariables::iErrorCount > 0, c.reported);
  EXPECT_EQ(modVariables::sErrorText.contains(QStringLiteral("Form_Load")), c.reported);
  EXPECT_FALSE(frm.bStartup);
}
INSTANTIATE_TEST_SUITE_P(
    Boxes, StoredChoiceTest,
    testing::Values(StoredChoice{"AUTODJ", "CROSS-SPEED", "3", 7, -1, true},
                    StoredChoice{"AUTODJ", "CROSS-SPEED", "7", 7, -1, true},
                    StoredChoice{"AUTODJ", "CROSS-SPEED", "-1", 7, -1, false},
                    StoredChoice{"AUTODJ", "CROSS-SPEED", "2", 7, 2, false},
                    StoredChoice{"AUTODJ", "SELECT-FROM", "3", 8, -1, true},
                    StoredChoice{"AUTODJ", "SELECTTYPE-NE", "2", 6, -1, true},
                    StoredChoice{"PROG SETTINGS", "CUESOUND", "3", 1, -1, true}));

// Times too large for their setting count as unusable: both times go back
// to 20 and 10 and are stored so, with no error at the start.
class StoredTimeTest : public PlayerTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(StoredTimeTest, ATimeTooLargeForItsSettingResetsBothTimes) {
  SetProfile("AUTODJ", "FADETIME", GetParam().first);
  SetProfile("AUTODJ", "FADEPLAY", GetParam().second);
  player::frmPlayer& frm = Load();
  EXPECT_EQ(modVariables::iFadeTime, 20);
  EXPECT_EQ(modVariables::iFadePlay, 10);
  EXPECT_EQ(ReadProfile("AUTODJ", "FADETIME"), QStringLiteral("20"));
  EXPECT_EQ(ReadProfile("AUTODJ", "FADEPLAY"), QStringLiteral("10"));
  EXPECT_EQ(frm.txtSongInfo(1).Text(), QStringLiteral("20"));
  EXPECT_EQ(modVariables::iErrorCount, 0);
}
INSTANTIATE_TEST_SUITE_P(FadeOrPlay, StoredTimeTest,
                         testing::Values(std::pair{"40000", "10"}, std::pair{"20", "-40000"}));

}  // namespace
}  // namespace player_test
