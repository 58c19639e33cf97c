// The song-info menu's entries as the DJ presses them: which page opens
// where, what each refuses first, and the handlers that keep the decks'
// keys away from the pages' boxes.
#include "player/organiser/iPod.h"
#include "player/songinfo/SongInfoTest.h"

namespace player_test {
namespace {

using namespace modVariables;

class EntriesTest : public SongInfoTest {
 protected:
  // The song-info pages shown now.
  std::vector<int> ShownPages() {
    std::vector<int> pages;
    for (int page : {46, 47, 11, 52, 64, 108})
      if (Shown(page)) pages.push_back(page);
    return pages;
  }
};

// Each entry opens its page at its place with the connector level with the
// entry; a second entry replaces the first.
TEST_F(EntriesTest, EachEntryOpensItsPageBesideTheMenu) {
  Library("places.mp3");
  struct Case {
    int entry, page;
    QRect place;  // twips: left, top, width, height
    int connectorTop;
  } cases[] = {{45, 46, {4365, 75, 7875, 5760}, 945},   {44, 47, {4365, 510, 5535, 3900}, 1455},
               {43, 11, {4335, 990, 6765, 3810}, 1935},  {42, 52, {4365, 1155, 5535, 2235}, 2430},
               {41, 64, {4365, 85, 9390, 5745}, 2940},   {35, 108, {4365, 85, 7860, 5745}, 3935}};
  ClickRow(frm->lvwFull(), 1);
  ClickButton(*frm, 4);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    ClickButton(*frm, c.entry);
    EXPECT_EQ(ShownPages(), std::vector<int>{c.page});
    const controls::PictureBox& page = frm->picPLMenu()(c.page);
    EXPECT_EQ(QRect(page.Left(), page.Top(), page.Width(), page.Height()), c.place);
    EXPECT_TRUE(Shown(21));
    EXPECT_EQ(frm->picPLMenu()(21).Left(), 4260);
    EXPECT_EQ(frm->picPLMenu()(21).Top(), c.connectorTop);
    // The connector points at the entry that opened the page.
    const controls::PictureBox& entry = frm->picPLMenu()(c.entry);
    const double entryMiddle = frm->picPLMenu()(34).Top() + entry.Top() + entry.Height() / 2;
    EXPECT_NEAR(frm->picPLMenu()(21).Top() + frm->picPLMenu()(21).Height() / 2, entryMiddle, 40);
  }
}

// What each entry checks before it opens anything, in order.
TEST_F(EntriesTest, EachEntryRefusesWhatItMustBeforeOpening) {
  Library("checks.mp3");
  Library("other.mp3", "Other");
  const QString ogg = TempFolder() + "deck.ogg";
  ASSERT_TRUE(QFile::copy(Fixture("songs/oggenc.ogg"), ogg));
  QFile::setPermissions(ogg, QFile::ReadOwner | QFile::WriteOwner);
  AddSong(frm->lvwFull(), ogg, "0", "Ogg");
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, false, PathOfRow(2), false));

  // Headphones on a deck: Cue Info and Loop Info only say so; the open
  // page stays open.
  Open(1, 45);
  Click(frm->picPLMenu()(154));
  ASSERT_TRUE(bHPOnP2);
  ClickButton(*frm, 42);
  EXPECT_EQ(MessageTexts().back(), "Turn headphones off before editing cues!");
  ClickButton(*frm, 41);
  EXPECT_EQ(MessageTexts().back(), "Turn headphones off before editing loops!");
  EXPECT_EQ(ShownPages(), std::vector<int>{46});
  Click(frm->picPLMenu()(154));

  // An Ogg song on a deck: the open page closes first, then the refusal.
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, ogg, false));
  frm->lvwFull().setSelectedItem(frm->lvwFull().ListItems(3));
  ClickButton(*frm, 43);
  EXPECT_EQ(MessageTexts().back(), "Cannot edit information while loaded to any player!");
  EXPECT_TRUE(messages.back().Blink);
  EXPECT_TRUE(ShownPages().empty());

  // No row selected: Overview and Comments do nothing, Mp3 Info and Cue
  // Info close the open page and open none, Plays opens empty.
  Open(1, 45);
  frm->lvwFull().setSelectedItem(std::nullopt);
  for (int entry : {45, 44}) {
    ClickButton(*frm, entry);
    EXPECT_EQ(ShownPages(), std::vector<int>{46}) << entry;
  }
  ClickButton(*frm, 43);
  EXPECT_TRUE(ShownPages().empty());
  ClickButton(*frm, 35);
  EXPECT_EQ(ShownPages(), std::vector<int>{108});
  EXPECT_EQ(frm->lvwPlayHistory.ListItems.Count(), 0);

  // A song whose file is gone: Loop Info closes what is open, opens nothing.
  Open(1, 45);
  frm->lvwFull().setSelectedItem(frm->lvwFull().ListItems(2));
  ASSERT_TRUE(QFile::remove(PathOfRow(2)));
  ClickButton(*frm, 41);
  EXPECT_TRUE(ShownPages().empty());
}

// Edit MP3 refuses songs on the iPod, by the list shown or by where the
// file lies, and shows its waiting text while it reads the tag.
TEST_F(EntriesTest, EditMp3RefusesSongsOnTheIPod) {
  const QString drive = TempFolder() + "IPOD";
  QDir().mkpath(drive);
  const QString onIPod = drive + "/song.mp3";
  ASSERT_TRUE(QFile::copy(Song("deck.mp3"), onIPod));
  AddSong(frm->lvwFull(), onIPod, "0", "On the iPod");
  Library("beside.mp3");
  const QString refusal =
      "You cannot edit MP3 tags of songs on your iPod.  Use iTunes for all editing of songs and playlists.";
  for (const QString& found : {QString(), drive, drive + "/"}) {
    SCOPED_TRACE(found.toStdString());
    iPod::sIPodDrive = found;
    messages.clear();
    frm->CloseAllPLWindows();
    frm->lvwFull().setSelectedItem(frm->lvwFull().ListItems(1));
    ClickButton(*frm, 1);
    EXPECT_EQ(Shown(11), found.isEmpty());
    EXPECT_EQ(!messages.empty() && messages.back().Message == refusal, !found.isEmpty());
  }
  // A song beside the iPod's folder, not in it, opens.
  frm->CloseAllPLWindows();
  frm->lvwFull().setSelectedItem(frm->lvwFull().ListItems(2));
  ClickButton(*frm, 1);
  EXPECT_TRUE(Shown(11));
  EXPECT_EQ(frm->lblFXLabel(28).Caption(), "Loading File Information...");
  EXPECT_TRUE(frm->picPLMenu()(141).Visible());
  EXPECT_EQ(frm->txtMP3Info()(0).Text(), "Night Drive");
}

// The boxes of the pages keep the decks' keys away while they have the
// focus; a pick in a list box hands them back at once.
TEST_F(EntriesTest, ThePagesBoxesHoldTheKeysWhileTheyHaveTheFocus) {
  Library("focus.mp3");
  Open(1, 42);
  controls::ComboBox& cues = frm->cboSongInfo(0);
  cues.setFocus();
  EXPECT_TRUE(frm->bSearchFocus);
  Pick(cues, 2);
  EXPECT_FALSE(frm->bSearchFocus);
  EXPECT_TRUE(frm->picJog(0).hasFocus());
  frm->cboGenre->show();
  frm->cboGenre->setEnabled(true);  // as a song loaded into the tag editor leaves it
  frm->cboGenre->setFocus();
  EXPECT_TRUE(frm->bSearchFocus);
  frm->cboSongInfo(1).setFocus();  // straight from one box to another
  EXPECT_TRUE(frm->bSearchFocus);
  frm->picJog(0).setFocus();
  EXPECT_FALSE(frm->bSearchFocus);
  ClickButton(*frm, 35);
  frm->lvwPlayHistory.SetFocus();
  EXPECT_TRUE(frm->bSearchFocus);
}

// The nudge buttons show the half under the pressed mouse.
TEST_F(EntriesTest, TheNudgeButtonsShowWhichHalfIsHeld) {
  struct Case {
    int label, button, held;
  } cases[] = {{2, 138, 79}, {3, 138, 78}, {4, 139, 79}, {5, 139, 78}, {18, 140, 79}, {17, 140, 78}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    controls::Label& half = frm->lblSongInfo(c.label);
    EXPECT_EQ(half.parentWidget(), &frm->picPLMenu()(c.button));
    EXPECT_EQ(ButtonPicture(c.button), 77);
    QTest::mousePress(&half, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(ButtonPicture(c.button), c.held);
    QTest::mouseRelease(&half, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(ButtonPicture(c.button), 77);
  }
}

}  // namespace
}  // namespace player_test
