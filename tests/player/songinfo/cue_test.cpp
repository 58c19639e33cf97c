// The cue page: its list and edited cue, the pre-listen on the headphones
// with the strip's seek, and the commands Set, Remove, Load and the default
// toggle, all reached through the page's own controls.
#include <algorithm>
#include <functional>

#include <QDir>
#include <QFile>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "frame/TimeFormat.h"
#include "player/decks/Headphones.h"
#include "player/decks/PlayPause.h"
#include "player/songinfo/SongInfoPages.h"
#include "player/songinfo/TimeStrip.h"
#include "player/songinfo/SongInfoTest.h"
#include "songs/clsMP3.h"

namespace player_test {
namespace {

using namespace modVariables;

class CueTest : public SongInfoTest {
 protected:
  const QString kCue1 = QStringLiteral("CUE1INFO");
  QString CueStart(const QString& id, int n) { return Key(id, songs::CueSection(n), QStringLiteral("CUESTART")); }
  QString DefaultCue(const QString& id) { return Key(id, QStringLiteral("CUEINFO"), QStringLiteral("DEFAULTCUE")); }
  // Opens the cue page for Library row `row`, its editor uncovered.
  void OpenCues(int row) {
    Open(row, 42);
    ASSERT_TRUE(Shown(52));
    ClickButton(*frm, 54);
    ASSERT_EQ(frm->picPLMenu()(52).Height(), 4680);
  }
};

TEST_F(CueTest, TheListShowsEachCueAndThePickedOneIsEdited) {
  const QString id = Library("cues.mp3");
  SetKey(id, kCue1, "CUESTART", "83450");
  SetKey(id, songs::CueSection(3), "CUESTART", "59999");
  SetKey(id, songs::CueSection(4), "CUESTART", "1234.6");
  SetKey(id, songs::CueSection(5), "CUESTART", "0");
  SetKey(id, "CUEINFO", "DEFAULTCUE", "3");
  OpenCues(1);
  EXPECT_EQ(CueRows(), QStringList({"1. CUE: 01:23.4", "2. NO CUE", "3. CUE: 00:59.9", "4. CUE: 00:01.2",
                                    "5. CUE: 00:00.0"}));
  EXPECT_EQ(frm->cboSongInfo(1).Text(), "Headphones");
  struct Row {
    int row;
    double start;
    const char* digits;
    int defaultPicture;
  } rows[] = {{0, 83450, "01234", 104}, {1, 0, "00000", 104}, {2, 59999, "00599", 106},
              {3, 1235, "00012", 104},  {4, 0, "00000", 104}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    Pick(frm->cboSongInfo(0), r.row);
    EXPECT_EQ(frm->dblTempCueStart, r.start);
    EXPECT_EQ(CueDigits(), r.digits);
    EXPECT_EQ(ButtonPicture(53), r.defaultPicture);
    // Every pick hands the keys back to the decks.
    EXPECT_FALSE(frm->bSearchFocus);
  }
  EXPECT_TRUE(Events().join('|').contains("Load no temp cue for: " + id));
  EXPECT_TRUE(Events().join('|').contains("Temp cue start: 1235 for: " + id));
}

// The night's road: a cue taken by ear on the headphones, made the default,
// loads into deck 1 paused exactly where it was set, by the page's button
// and by an ordinary load from the list; removed, it is gone everywhere.
TEST_F(CueTest, ACueSetWhilePreListeningLoadsIntoDeckOneExactlyThere) {
  const QString id = Library("road.mp3");
  Open(1, 42);
  ASSERT_TRUE(Shown(52));
  ASSERT_TRUE(HeadphonesPaused());
  EXPECT_EQ(HeadphoneTime(), 0);
  ClickButton(*frm, 55);  // Create Cue: the first free cue, editor uncovered
  EXPECT_EQ(frm->cboSongInfo(0).ListIndex(), 0);
  EXPECT_EQ(frm->picPLMenu()(52).Height(), 4680);
  WaitDecoded(bytHPFile);

  ClickButton(*frm, 62);  // pre-listen
  EXPECT_TRUE(frm->bPlayingTempCue);
  EXPECT_FALSE(HeadphonesPaused());
  EXPECT_FALSE(frm->cboSongInfo(0).isEnabled());
  EXPECT_FALSE(frm->cboSongInfo(1).isEnabled());
  RenderMs(3, 1337);
  const int heard = HeadphoneTime();
  ASSERT_GT(heard, 1200);
  ClickButton(*frm, 60);  // Set Cue Point
  EXPECT_FALSE(frm->bPlayingTempCue);
  EXPECT_TRUE(frm->cboSongInfo(0).isEnabled());
  EXPECT_EQ(CueStart(id, 1), QString::number(heard));
  EXPECT_EQ(frm->cboSongInfo(0).List(0), "1. CUE: " + frame::SecondsToTime(heard / 1000.0));
  EXPECT_EQ(frm->cboSongInfo(0).ListIndex(), 0);
  EXPECT_EQ(frm->dblTempCueStart, heard);
  EXPECT_TRUE(HeadphonesPaused());
  EXPECT_EQ(HeadphoneTime(), heard);

  ClickButton(*frm, 53);  // the default cue
  EXPECT_EQ(DefaultCue(id), "1");
  EXPECT_EQ(ButtonPicture(53), 106);
  ClickButton(*frm, 57);  // Load To Player 1
  EXPECT_EQ(frm->DeckP1.sFilename, PathOfRow(1));
  EXPECT_TRUE(Paused(1, lngP1Channel));
  EXPECT_EQ(Time(1, lngP1Stream), heard);
  EXPECT_TRUE(Shown(52)) << "the page stays open";

  // An ordinary load starts at the default cue too.
  player::decks::UnloadPlayer(*frm, 1);
  ClickRow(frm->lvwFull(), 1);
  ClickButton(*frm, 142);
  EXPECT_TRUE(Paused(1, lngP1Channel));
  EXPECT_EQ(Time(1, lngP1Stream), heard);

  // Remove takes the default cue with it.
  Open(1, 42);
  ClickButton(*frm, 56);
  EXPECT_EQ(CueStart(id, 1), "-1");
  EXPECT_EQ(DefaultCue(id), "-1");
  EXPECT_EQ(ButtonPicture(53), 104);
  EXPECT_EQ(frm->cboSongInfo(0).List(0), "1. NO CUE");
  EXPECT_EQ(CueDigits(), "00000");
  EXPECT_EQ(HeadphoneTime(), 0);
  // A free cue loads nothing, says nothing.
  const auto before = messages.size();
  ClickButton(*frm, 58);
  EXPECT_TRUE(frm->DeckP2.sFilename.isEmpty());
  EXPECT_EQ(messages.size(), before);
}

TEST_F(CueTest, ThePreListenRestartsFromTheCueAndStopsBackThere) {
  const QString id = Library("listen.mp3");
  SetKey(id, kCue1, "CUESTART", "500");
  OpenCues(1);
  WaitDecoded(bytHPFile);
  EXPECT_EQ(HeadphoneTime(), 500);
  ClickButton(*frm, 62);
  RenderMs(3, 800);
  ClickButton(*frm, 62);  // again: back to the cue, still playing
  EXPECT_FALSE(HeadphonesPaused());
  EXPECT_EQ(HeadphoneTime(), 500);
  // Load refuses while the pre-listen plays.
  ClickButton(*frm, 57);
  EXPECT_EQ(MessageTexts().back(), "Stop the cue before loading to players.");
  EXPECT_TRUE(frm->DeckP1.sFilename.isEmpty());
  RenderMs(3, 300);
  ClickButton(*frm, 63);
  EXPECT_FALSE(frm->bPlayingTempCue);
  EXPECT_TRUE(HeadphonesPaused());
  EXPECT_EQ(HeadphoneTime(), 500);
  EXPECT_EQ(CueDigits(), "00005");
  EXPECT_TRUE(frm->cboSongInfo(0).isEnabled());
  EXPECT_TRUE(frm->cboSongInfo(1).isEnabled());
  // Closing the song-info pages stops a running pre-listen.
  ClickButton(*frm, 62);
  ClickButton(*frm, 42);
  EXPECT_FALSE(Shown(52));
  EXPECT_FALSE(frm->bPlayingTempCue);
  EXPECT_TRUE(HeadphonesPaused());
  EXPECT_EQ(frm->picPLMenu()(52).Height(), 2235);
}

// A pre-listen that ran to the song's end has lost its channel: Stop takes
// it back to the cue, and Start plays from there again, so a cue can still
// be set where it is heard.
TEST_F(CueTest, APreListenThatRanToTheEndPlaysAgainFromTheCue) {
  const QString id = Library("again.mp3");
  SetKey(id, kCue1, "CUESTART", "500");
  OpenCues(1);
  WaitDecoded(bytHPFile);
  ClickButton(*frm, 62);
  RenderMs(3, 4000);  // past the 3 s song's end
  ClickButton(*frm, 63);
  EXPECT_EQ(HeadphoneTime(), 500);
  ClickButton(*frm, 62);
  EXPECT_FALSE(HeadphonesPaused());
  RenderMs(3, 700);
  const int heard = HeadphoneTime();
  EXPECT_GT(heard, 1100);
  ClickButton(*frm, 60);  // Set Cue Point
  EXPECT_EQ(CueStart(id, 1), QString::number(heard));
}

// A press or a drag with the left button on the cue strip seeks the
// headphones to the whole second under the pointer, only while pre-listening.
TEST_F(CueTest, TheCueStripSeeksTheHeadphonesToTheSecondUnderThePointer) {
  Library("strip.mp3");
  OpenCues(1);
  WaitDecoded(bytHPFile);
  controls::PictureBox& strip = frm->picPLMenu()(61);
  ASSERT_EQ(strip.Width(), 5175);
  const int px = strip.width();
  // Not pre-listening: nothing.
  QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(px / 2, 3));
  QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(px / 2, 3));
  EXPECT_EQ(HeadphoneTime(), 0);
  ClickButton(*frm, 62);
  // The 3-second song spans the strip: a second is 115 pixels.
  QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(60, 3));
  EXPECT_EQ(HeadphoneTime(), 1000);
  MoveTo(strip, QPoint(px + 40, 3));
  EXPECT_EQ(HeadphoneTime(), 3000);
  MoveTo(strip, QPoint(-30, 3));
  EXPECT_EQ(HeadphoneTime(), 0);
  MoveTo(strip, QPoint(200, 3), Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(HeadphoneTime(), 0) << "two buttons held do not seek";
  QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(-30, 3));
  QTest::mousePress(&strip, Qt::RightButton, {}, QPoint(200, 3));
  QTest::mouseRelease(&strip, Qt::RightButton, {}, QPoint(200, 3));
  EXPECT_EQ(HeadphoneTime(), 0) << "only the left button seeks";
}

TEST_F(CueTest, TheStripTurnsThePointerIntoWholeSecondsHalvesUp) {
  controls::PictureBox strip;
  strip.Move(0, 0, 5175, 315);
  struct Case {
    float x;
    int seconds, second;
  } cases[] = {{2580, 200, 100}, {1293.75f, 185, 46}, {0, 185, 0},    {-40, 185, 0},
               {5175, 185, 185}, {9000, 185, 185},   {862.5f, 3, 1}, {5174, 3, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(player::songinfo::StripSecond(strip, c.x, c.seconds), c.second) << c.x << " of " << c.seconds;
}

// Set takes the headphones' position only while they still hold the page's
// song: once a deck's song is on them, or they are closed, it stores nothing.
TEST_F(CueTest, SetStoresNothingOnceTheHeadphonesLostThePagesSong) {
  const QString id = Library("lost.mp3");
  const QString other = Library("deck1.mp3", QStringLiteral("Other"));
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, PathOfRow(2), false));
  OpenCues(1);
  Click(frm->picPLMenu()(153));  // deck 1's song on the headphones
  ASSERT_TRUE(bHPOnP1);
  ClickButton(*frm, 60);
  EXPECT_EQ(CueStart(id, 1), "<missing>");
  EXPECT_EQ(CueStart(other, 1), "<missing>");
  Click(frm->picPLMenu()(153));  // and taken off: nothing on the headphones
  ASSERT_FALSE(bHPOnP1);
  ASSERT_EQ(lngHPStream, 0);
  ClickButton(*frm, 60);
  EXPECT_EQ(CueStart(id, 1), "<missing>");
  EXPECT_EQ(frm->cboSongInfo(0).List(0), "1. NO CUE");
}

// Loading into the deck the headphones follow gives the deck its song back
// first; a deck that plays refuses the load and keeps its headphones.
TEST_F(CueTest, LoadTakesTheHeadphonesBackOnlyFromTheFollowedDeck) {
  const QString id = Library("load.mp3");
  SetKey(id, kCue1, "CUESTART", "700");
  Library("deck2.mp3", QStringLiteral("Deck Two"));
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, false, PathOfRow(2), false));
  OpenCues(1);
  Click(frm->picPLMenu()(154));
  ASSERT_TRUE(bHPOnP2);
  ClickButton(*frm, 58);
  EXPECT_FALSE(bHPOnP2);
  EXPECT_EQ(ButtonPicture(154), 216);
  EXPECT_EQ(frm->DeckP2.sFilename, PathOfRow(1));
  EXPECT_EQ(Time(2, lngP2Stream), 700);
  EXPECT_TRUE(Paused(2, lngP2Channel));

  player::decks::PlayP2(*frm);
  ClickButton(*frm, 58);
  EXPECT_EQ(MessageTexts().back(), "Cannot load song while player is playing!");
}

// The page opens only for a song whose cues it could list: a file it
// cannot take leaves the page closed, never showing the last song's cues.
TEST_F(CueTest, APageThatCannotBeFilledStaysClosed) {
  Library("first.mp3", QStringLiteral("First"));
  AddSong(frm->lvwFull(), Song("tone.wma"), "0", "Tone");
  OpenCues(1);
  ClickButton(*frm, 42);
  ASSERT_FALSE(Shown(52));
  const QString before = frm->sTempCueFile;
  // Picked without a click on the row, which would close the menu.
  frm->lvwFull().setSelectedItem(frm->lvwFull().ListItems(2));
  ClickButton(*frm, 42);
  EXPECT_FALSE(Shown(52));
  EXPECT_EQ(frm->sTempCueFile, before);
}

// A song the headphones cannot play still opens its page with its cues; the
// page looks at no result of the sound engine and the ticker says nothing.
TEST_F(CueTest, ASongTheHeadphonesCannotPlayOpensItsPageWithoutAWord) {
  const QString path = Song("garbage.mp3");
  AddSong(frm->lvwFull(), path, "0", "Garbage");
  const QString id = songs::GetSongFileID(path);
  ASSERT_FALSE(id.isEmpty());
  SetKey(id, kCue1, "CUESTART", "500");
  OpenCues(1);
  EXPECT_EQ(frm->sTempCueFile, path);
  EXPECT_EQ(CueRows().first(), "1. CUE: 00:00.5");
  EXPECT_EQ(lngHPStream, 0);
  ClickButton(*frm, 62);  // Start: nothing to play
  EXPECT_EQ(std::ranges::count(MessageTexts(), QStringLiteral("There was an error playing the song!")), 0);
}

// The default toggle on a song that lost its ID since the page opened gives
// it a new ID and INI and writes the default there, never under the old ID.
TEST_F(CueTest, TheDefaultToggleWritesUnderTheNewIDOfASongThatLostItsID) {
  const QString old = Library("lostid.mp3");
  SetKey(old, kCue1, "CUESTART", "400");
  OpenCues(1);
  songs::clsMP3 mp3;
  mp3.SetFilePath(PathOfRow(1));
  mp3.ReadMP3Info();
  ASSERT_TRUE(mp3.SetComment(QString()));
  ClickButton(*frm, 53);
  const QString fresh = frm->sTempCueID;
  EXPECT_NE(fresh, old);
  EXPECT_EQ(songs::StripSongIDTag(songs::ReadSongComment(PathOfRow(1))), fresh);
  EXPECT_EQ(DefaultCue(fresh), "1");
  EXPECT_EQ(DefaultCue(old), "<missing>");
  EXPECT_EQ(ButtonPicture(53), 106);
}

TEST_F(CueTest, CreateCueFindsTheFirstFreeCueOrSaysNoneIsLeft) {
  const QString id = Library("create.mp3");
  for (int n : {1, 2}) SetKey(id, songs::CueSection(n), "CUESTART", QString::number(n * 100));
  Open(1, 42);
  ClickButton(*frm, 55);
  EXPECT_EQ(frm->cboSongInfo(0).ListIndex(), 2);
  EXPECT_EQ(frm->picPLMenu()(52).Height(), 4680);
  for (int n : {3, 4, 5}) SetKey(id, songs::CueSection(n), "CUESTART", QString::number(n * 100));
  ClickButton(*frm, 42);
  Open(1, 42);
  ClickButton(*frm, 55);
  EXPECT_EQ(frm->cboSongInfo(0).ListIndex(), 4);
  EXPECT_EQ(frm->picPLMenu()(52).Height(), 2235);
  EXPECT_EQ(MessageTexts().back(), "No available Cues left!");
}

// A cue change the song's INI refuses is told, and the file, the list, the
// edited cue and its digits stay as they were.
TEST_F(CueTest, ASetNudgeOrRemoveTheIniRefusesIsToldAndLosesNothing) {
  const QString id = Library("refused.mp3");
  SetKey(id, songs::CueSection(2), "CUESTART", "5000");
  OpenCues(1);
  WaitDecoded(bytHPFile);
  Pick(frm->cboSongInfo(0), 1);
  const QStringList rows = CueRows();
  const QByteArray ini = ReadFile(Ini(id));
  RefuseIniWrites(id);
  if (HasFatalFailure()) return;
  struct Change {
    const char* control;
    std::function<void()> click;
    QString told;
  } changes[] = {
      {"Set", [&] { ClickButton(*frm, 60); }, "The cue point could not be stored!"},
      {"nudge back", [&] { Click(frm->lblSongInfo(17)); }, "The cue point could not be stored!"},
      {"nudge on", [&] { Click(frm->lblSongInfo(18)); }, "The cue point could not be stored!"},
      {"Remove", [&] { ClickButton(*frm, 56); }, "The cue point could not be removed!"},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.control);
    messages.clear();
    c.click();
    EXPECT_EQ(std::ranges::count(MessageTexts(), c.told), 1);
    EXPECT_EQ(ReadFile(Ini(id)), ini);
    EXPECT_EQ(CueRows(), rows);
    EXPECT_EQ(frm->cboSongInfo(0).ListIndex(), 1);
    EXPECT_EQ(frm->dblTempCueStart, 5000);
    EXPECT_EQ(CueDigits(), "00050");
  }
}

// The output box is narrow; each output's name must still read whole.
TEST_F(CueTest, TheOutputBoxShowsEachOutputsNameWhole) {
  Library("outputs.mp3");
  OpenCues(1);
  controls::ComboBox& output = frm->cboSongInfo(1);
  QStyleOptionComboBox look;
  look.initFrom(&output);
  const QRect field =
      output.style()->subControlRect(QStyle::CC_ComboBox, &look, QStyle::SC_ComboBoxEditField, &output);
  ASSERT_EQ(output.count(), 3);
  for (int i = 0; i < output.count(); ++i) {
    const QString name = output.itemText(i);
    EXPECT_LE(output.fontMetrics().horizontalAdvance(name), field.width()) << name.toStdString();
  }
}

}  // namespace
}  // namespace player_test
