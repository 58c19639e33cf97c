// The loop page: its list and edited loop, the pre-listen on the headphones
// with loop-back and skip audition, a loop taken by ear and stored, Remove,
// the nudges of loops and cues, and the loop taken on the headphones playing
// in deck 1; all reached through the page's own controls.
#include <QDir>
#include <QTimer>
#include <algorithm>

#include "player/decks/DeckSound.h"
#include "player/decks/Deck.h"
#include "player/decks/Decks.h"
#include "player/decks/InUse.h"
#include "frame/TimeFormat.h"
#include "frame/modVariables.h"
#include "player/songinfo/SongInfoPages.h"
#include "player/songinfo/SongInfoTest.h"
#include "songs/OggCommentTool.h"

namespace player_test {
namespace {

using namespace modVariables;

class LoopsTest : public SongInfoTest {
 protected:
  // `fixture` (of tests/fixtures/sound) in the Library as `as`; its ID.
  QString LoopSong(const QString& fixture, const QString& as) {
    const QString path = Song(fixture, as);
    AddSong(frm->lvwFull(), path, QStringLiteral("0.0"), as);
    return songs::GetSongFileID(path);
  }
  void OpenLoops(int row) {
    Open(row, 41);
    ASSERT_TRUE(Shown(64));
  }
  static QString Section(int n) { return songs::LoopSection(n); }
  QString Stored(const QString& id, int n, const char* key) { return Key(id, Section(n), key); }
  void SetLoop(const QString& id, int n, const QString& start, const QString& stop) {
    SetKey(id, Section(n), "LOOPSTART", start);
    SetKey(id, Section(n), "LOOPSTOP", stop);
  }
  QStringList Rows() {
    QStringList rows;
    for (int i = 0; i < frm->cboSongInfo(2).ListCount(); ++i) rows << frm->cboSongInfo(2).List(i);
    return rows;
  }
  // A loop display's digits as "mmsst".
  QString Digits(std::initializer_list<int> boxes) {
    QString text;
    for (int box : boxes) text += QString::number(frm->picPLMenu()(box).Picture().Number() - 1);
    return text;
  }
  QString StartDigits() { return Digits({78, 77, 75, 74, 73}); }
  QString StopDigits() { return Digits({71, 70, 68, 67, 66}); }
  player::songinfo::LoopEditorState& Loop() { return frm->SongInfo().Loop; }

  // The headphones play on for `ms`, the fast tick running every 16 ms.
  void Listen(int ms) {
    for (int done = 0; done < ms; done += 16) {
      RenderMs(3, std::min(16, ms - done));
      frm->TimerSpectrum_Timer();
    }
  }
  // A press on the loop strip at the whole second `second`, then one tick.
  void SeekStrip(int second) {
    controls::PictureBox& strip = frm->picPLMenu()(80);
    const int px = int(std::lround(second * strip.Width() / Loop().iTempProgMax / 15.0));
    QTest::mousePress(&strip, Qt::LeftButton, {}, QPoint(px, 3));
    QTest::mouseRelease(&strip, Qt::LeftButton, {}, QPoint(px, 3));
    frm->TimerSpectrum_Timer();
  }
  bool HasMessage(const QString& text) { return Told(text) > 0; }
  // How often `text` was queued on the ticker.
  long Told(const QString& text) {
    const auto texts = MessageTexts();
    return std::count(texts.begin(), texts.end(), text);
  }
  // long.ogg (92 s of silence, ID 1234567) in the Library at row 1.
  QString LongSong() {
    const QString id = LoopSong("long.ogg", "long.ogg");
    EXPECT_EQ(id, "1234567");
    return id;
  }
  const QString kTooShort = QStringLiteral("Note: Loops cannot be less than half a second.");
};

// The page's twelve buttons each stand clear of the others, the transport
// row of rewind, play, stop and forward included: a click lands on the
// button under the mouse.
TEST_F(LoopsTest, ThePageButtonsStandClearOfEachOther) {
  LongSong();
  OpenLoops(1);
  const int buttons[] = {79, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91};
  for (int a : buttons)
    for (int b : buttons)
      if (a < b) {
        const QRect first = frm->picPLMenu()(a).geometry(), second = frm->picPLMenu()(b).geometry();
        EXPECT_FALSE(first.intersects(second)) << a << " and " << b;
      }
}

TEST_F(LoopsTest, TheListShowsEachLoopAndThePickedOneIsEdited) {
  const QString id = LongSong();
  SetLoop(id, 1, "12345.6", "20000");
  SetLoop(id, 2, "83456", "91000");
  SetKey(id, Section(3), "LOOPSTART", "5000");
  SetLoop(id, 4, "-1", "3000");
  OpenLoops(1);
  EXPECT_EQ(Rows(), QStringList({"1. START: 00:12.3, STOP: 00:20.0", "2. START: 01:23.4, STOP: 01:31.0",
                                 "3. START: 00:05.0, STOP: 00:00.0", "4. NO LOOP", "5. NO LOOP"}));
  EXPECT_EQ(frm->cboSongInfo(3).Text(), "Headphones");
  EXPECT_EQ(Loop().iTempProgMax, 92);
  struct Row {
    int row;
    double start, stop;
    const char *startDigits, *stopDigits;
    int at;
  } rows[] = {{1, 83456, 91000, "01234", "01310", 83456},
              {2, -1, 0, "00000", "00000", 0},
              {3, -1, 0, "00000", "00000", 0},
              {0, 12346, 20000, "00123", "00200", 12346}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    Pick(frm->cboSongInfo(2), r.row);
    EXPECT_EQ(Loop().dblTempLoopStart, r.start);
    EXPECT_EQ(Loop().dblTempLoopStop, r.stop);
    EXPECT_EQ(StartDigits(), r.startDigits);
    EXPECT_EQ(StopDigits(), r.stopDigits);
    EXPECT_TRUE(HeadphonesPaused());
    EXPECT_EQ(HeadphoneTime(), r.at);
    EXPECT_FALSE(frm->bSearchFocus);
  }
  const QString events = Events().join('|');
  EXPECT_TRUE(events.contains("Loop start: 83456 stop: 91000 for ID: 1234567"));
  EXPECT_TRUE(events.contains("Load no loop for: 1234567"));
}

// Opening the page loads loop 1 twice: once as its row is selected, once
// more when the song is on the headphones. Each load logs its line.
TEST_F(LoopsTest, OpeningThePageLoadsLoopOneTwice) {
  const QString id = LongSong();
  const struct {
    const char *start, *stop;
    QString line;
  } cases[] = {{"2000", "5000", "Loop start: 2000 stop: 5000 for ID: " + id}, {"-1", "-1", "Load no loop for: " + id}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line.toStdString());
    SetLoop(id, 1, c.start, c.stop);
    const qsizetype before = Events().count(c.line);
    OpenLoops(1);
    EXPECT_EQ(Events().count(c.line) - before, 2);
  }
}

// A loop whose start is no number is reported and gone past (the fixture's
// errors are logged and ignored): its row shows free, so every later row
// still edits its own loop.
TEST_F(LoopsTest, AnUnreadableLoopKeepsTheRowsInStep) {
  const QString id = LongSong();
  SetLoop(id, 2, "abc", "9000");
  SetLoop(id, 3, "12000", "15000");
  OpenLoops(1);
  EXPECT_TRUE(modVariables::sErrorText.contains("LoadSongInfoLoop"));
  EXPECT_EQ(Rows(), QStringList({"1. NO LOOP", "2. NO LOOP", "3. START: 00:12.0, STOP: 00:15.0", "4. NO LOOP",
                                 "5. NO LOOP"}));
  Pick(frm->cboSongInfo(2), 2);
  EXPECT_EQ(Loop().dblTempLoopStart, 12000);
  Click(frm->lblSongInfo(4));
  EXPECT_EQ(Stored(id, 3, "LOOPSTART"), "12010");
  EXPECT_EQ(Stored(id, 2, "LOOPSTART"), "abc");
}

// A song whose ID cannot be written is said so; the page stays closed
// rather than showing the last song's loops, and nothing is written under
// an empty ID.
TEST_F(LoopsTest, APageThatCannotBeFilledStaysClosed) {
  LongSong();
  OpenLoops(1);
  const QStringList rows = Rows();
  songs::SetOggCommentTool("/nonexistent/vorbiscomment");
  const QString untagged = TempFolder() + "untagged.ogg";
  ASSERT_TRUE(QFile::copy(Fixture("songs/vendor29.ogg"), untagged));
  QFile::setPermissions(untagged, QFile::ReadOwner | QFile::WriteOwner);
  AddSong(frm->lvwFull(), untagged, "0.0", "Untagged");
  Open(2, 41);
  songs::SetOggCommentTool({});
  EXPECT_FALSE(Shown(64));
  EXPECT_TRUE(HasMessage("Tried creating ID and INI File and couldn't!"));
  EXPECT_EQ(frm->sTempLoopID, "1234567");
  EXPECT_EQ(Rows(), rows);
  EXPECT_TRUE(QDir(sSongINIPath).entryList({"*.ini"}, QDir::Files).isEmpty());
}

// The night's road: a loop taken by ear on the headphones, stored, and loaded
// into deck 1 repeats between the stored times. clicks.mp3 is silent but for
// two 20 ms bursts at 500 and 1250 ms: a loop from 400 to about 1000 holds
// the first, so deck 1 sounds a burst once a turn and nothing else.
TEST_F(LoopsTest, ALoopTakenOnTheHeadphonesRepeatsInDeckOne) {
  const QString id = LoopSong("clicks.mp3", "take.mp3");
  OpenLoops(1);
  WaitDecoded(bytHPFile);
  ClickButton(*frm, 84);
  ASSERT_TRUE(frm->bPlayingTempLoop);
  EXPECT_FALSE(frm->cboSongInfo(2).isEnabled());
  Listen(400);
  const int start = HeadphoneTime();
  ASSERT_NEAR(start, 400, 16);
  ClickButton(*frm, 90);
  EXPECT_TRUE(frm->bSettingTempLoopStop);
  Listen(600);
  const int stop = HeadphoneTime();
  ClickButton(*frm, 91);
  EXPECT_EQ(Stored(id, 1, "LOOPSTART"), QString::number(start));
  EXPECT_EQ(Stored(id, 1, "LOOPSTOP"), QString::number(stop));
  EXPECT_EQ(Rows().first(), "1. START: 00:00." + QString::number(start / 100) + ", STOP: 00:01.0");
  EXPECT_EQ(frm->cboSongInfo(2).ListIndex(), 0);
  EXPECT_TRUE(frm->cboSongInfo(2).isEnabled());
  EXPECT_FALSE(frm->bSettingTempLoopStop);
  EXPECT_TRUE(HeadphonesPaused());
  EXPECT_EQ(HeadphoneTime(), start);

  // The store leaves the pre-listen paused at the new loop's start: Stop
  // leaves it so, and deck 1 waits for the pre-listen to end.
  ClickButton(*frm, 81);
  ASSERT_TRUE(frm->bPlayingTempLoop);
  EXPECT_TRUE(HeadphonesPaused());
  EXPECT_EQ(HeadphoneTime(), start);
  ClickButton(*frm, 79);
  EXPECT_EQ(MessageTexts().back(), "Stop the loop before loading to players.");
  EXPECT_TRUE(frm->DeckP1.sFilename.isEmpty());
  // Start resumes the new loop from its start; Stop then ends the pre-listen.
  ClickButton(*frm, 84);
  EXPECT_FALSE(HeadphonesPaused());
  EXPECT_EQ(HeadphoneTime(), start);
  Listen(100);
  ClickButton(*frm, 81);
  EXPECT_FALSE(frm->bPlayingTempLoop);
  EXPECT_TRUE(HeadphonesPaused());
  EXPECT_EQ(HeadphoneTime(), start);
  ClickButton(*frm, 79);
  const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
  ASSERT_TRUE(d.s.Loop);
  EXPECT_EQ(d.s.LoopStart, start);
  EXPECT_EQ(d.s.LoopStop, stop);
  WaitDecoded(d.bytFile);
  Click(frm->lblPlayer1Play(0));

  std::vector<float> left;  // deck 1's left side, tick after tick
  for (int tick = 0; tick < 250; ++tick) {
    const std::vector<float> block = RenderMs(1, 16);
    for (size_t i = 0; i < block.size(); i += 2) left.push_back(block[i]);
    frm->TimerSpectrum_Timer();
    const int at = Time(1, player::decks::ActiveLoopStream(d).stream);
    ASSERT_GE(at, start);
    ASSERT_LT(at, stop);
  }
  // The ms at which each burst begins: loud after 2 ms of quiet.
  std::vector<int> bursts;
  int quiet = 88;
  for (size_t i = 0; i < left.size(); ++i) {
    const bool loud = std::fabs(left[i]) > 0.2f;
    if (loud && quiet >= 88) bursts.push_back(int(i / 44.1));
    quiet = loud ? 0 : quiet + 1;
  }
  // A turn runs from the start to the switch 90 ms before the stop, give or
  // take the tick it comes at.
  ASSERT_GE(bursts.size(), 6u);
  EXPECT_NEAR(bursts.front(), 500 - start, 20);
  for (size_t i = 1; i < bursts.size(); ++i) EXPECT_NEAR(bursts[i] - bursts[i - 1], stop - start - 90, 20) << i;
}

// Leaving the page for another ends the pre-listen in every state, the
// pause a stored loop leaves included: left running behind a closed page,
// it would hold the decks' meters and deck 2's time still.
TEST_F(LoopsTest, LeavingThePageEndsThePreListenAStoredLoopLeftPaused) {
  LongSong();
  OpenLoops(1);
  WaitDecoded(bytHPFile);
  ClickButton(*frm, 84);
  SeekStrip(10);
  ClickButton(*frm, 90);
  SeekStrip(12);
  ClickButton(*frm, 91);
  ASSERT_TRUE(frm->bPlayingTempLoop);
  ASSERT_TRUE(HeadphonesPaused());
  ClickButton(*frm, 42);  // the cue page
  ASSERT_FALSE(Shown(64));
  EXPECT_FALSE(frm->bPlayingTempLoop);
  EXPECT_TRUE(frm->cboSongInfo(2).isEnabled());
}

TEST_F(LoopsTest, AStoredLoopPlaysFromItsStartToNinetyMillisecondsBeforeItsStop) {
  const QString id = LoopSong("loop.mp3", "loop.mp3");
  SetLoop(id, 1, "1000", "4000");
  SetLoop(id, 2, "1000", "9000");
  OpenLoops(1);
  WaitDecoded(bytHPFile);
  EXPECT_EQ(HeadphoneTime(), 1000);
  ClickButton(*frm, 84);
  EXPECT_FALSE(HeadphonesPaused());
  RenderMs(3, 2905);
  frm->TimerSpectrum_Timer();
  EXPECT_EQ(HeadphoneTime(), 3905);
  RenderMs(3, 5);
  frm->TimerSpectrum_Timer();
  EXPECT_EQ(HeadphoneTime(), 1000);
  EXPECT_FALSE(HeadphonesPaused());
  // Stop returns to the start; a second Stop does nothing.
  ClickButton(*frm, 81);
  EXPECT_FALSE(frm->bPlayingTempLoop);
  EXPECT_TRUE(frm->cboSongInfo(2).isEnabled());
  EXPECT_TRUE(HeadphonesPaused());
  EXPECT_EQ(HeadphoneTime(), 1000);
  ClickButton(*frm, 81);
  EXPECT_EQ(HeadphoneTime(), 1000);

  // A stop past the song's end, and a row without a loop: at the end the
  // song starts again at 0 and plays on.
  for (int row : {1, 2}) {
    SCOPED_TRACE(row);
    Pick(frm->cboSongInfo(2), row);
    ClickButton(*frm, 84);
    RenderMs(3, 6500);
    frm->TimerSpectrum_Timer();
    EXPECT_EQ(HeadphoneTime(), 0);
    RenderMs(3, 100);
    EXPECT_EQ(HeadphoneTime(), 100);
    ClickButton(*frm, 81);
  }
}

// Loop 2 of long.ogg taken at 83 250 and 91 000 ms with the strip, replacing
// what the row held; the other loops stay as they were.
TEST_F(LoopsTest, TakingAStartAndAStopStoresTheSelectedRowsLoop) {
  const QString id = LongSong();
  SetLoop(id, 1, "1000", "2000");
  SetLoop(id, 2, "80000", "85000");
  OpenLoops(1);
  WaitDecoded(bytHPFile);
  Pick(frm->cboSongInfo(2), 1);
  ClickButton(*frm, 84);
  SeekStrip(83);
  RenderMs(3, 250);
  frm->TimerSpectrum_Timer();
  ClickButton(*frm, 90);
  EXPECT_EQ(StartDigits(), "01232");
  EXPECT_EQ(Loop().dblTempLoopStart, -1) << "no loop-back while the stop is looked for";
  SeekStrip(91);
  ClickButton(*frm, 91);
  EXPECT_EQ(Stored(id, 2, "LOOPSTART"), "83250");
  EXPECT_EQ(Stored(id, 2, "LOOPSTOP"), "91000");
  EXPECT_EQ(Rows()[1], "2. START: 01:23.2, STOP: 01:31.0");
  EXPECT_EQ(Rows()[0], "1. START: 00:01.0, STOP: 00:02.0");
  EXPECT_EQ(Stored(id, 1, "LOOPSTART"), "1000");
  EXPECT_EQ(frm->cboSongInfo(2).ListIndex(), 1);
  EXPECT_EQ(StartDigits(), "01232");
  EXPECT_EQ(StopDigits(), "01310");
  EXPECT_TRUE(HeadphonesPaused());
  EXPECT_EQ(HeadphoneTime(), 83250);
  // Play resumes the new loop from its start.
  ClickButton(*frm, 84);
  EXPECT_FALSE(HeadphonesPaused());
  EXPECT_EQ(HeadphoneTime(), 83250);
}

// A loop under half a second, a stop at or before the start included, is
// refused and the stop looked for still; Play between the two takes drops
// the start taken.
TEST_F(LoopsTest, ALoopUnderHalfASecondIsNotStored) {
  const QString id = LongSong();
  OpenLoops(1);
  WaitDecoded(bytHPFile);
  ClickButton(*frm, 90);  // without a pre-listen: the mark stands at 0
  ClickButton(*frm, 91);
  EXPECT_TRUE(HasMessage(kTooShort));
  EXPECT_EQ(Stored(id, 1, "LOOPSTART"), "<missing>");
  EXPECT_TRUE(frm->bSettingTempLoopStop);
  ClickButton(*frm, 84);
  SeekStrip(10);
  ClickButton(*frm, 90);
  SeekStrip(9);
  ClickButton(*frm, 91);
  EXPECT_EQ(Stored(id, 1, "LOOPSTART"), "<missing>");
  RenderMs(3, 1499);
  frm->TimerSpectrum_Timer();
  ClickButton(*frm, 91);
  EXPECT_EQ(Stored(id, 1, "LOOPSTART"), "<missing>") << "499 ms";
  ClickButton(*frm, 84);  // Play again: the start taken is dropped
  EXPECT_FALSE(frm->bSettingTempLoopStop);
  RenderMs(3, 1000);
  frm->TimerSpectrum_Timer();
  ClickButton(*frm, 91);
  EXPECT_EQ(Stored(id, 1, "LOOPSTART"), "<missing>");
}

// Skip audition repeats the window after the mark while a start is looked
// for, and the window before it while the stop is; plus, minus and the
// steps move them. Plus and minus know no bound; Stop sets 1500 ms back.
TEST_F(LoopsTest, SkipAuditionRepeatsTheWindowBesideTheMark) {
  LongSong();
  OpenLoops(1);
  WaitDecoded(bytHPFile);
  // Without a pre-listen the skip buttons do nothing.
  ClickButton(*frm, 87);
  EXPECT_EQ(ButtonPicture(87), 84);
  ClickButton(*frm, 84);
  SeekStrip(30);
  ClickButton(*frm, 87);
  EXPECT_EQ(ButtonPicture(87), 86);
  RenderMs(3, 1499);
  frm->TimerSpectrum_Timer();
  EXPECT_EQ(HeadphoneTime(), 31499);
  RenderMs(3, 1);
  frm->TimerSpectrum_Timer();
  EXPECT_EQ(HeadphoneTime(), 30000);
  ClickButton(*frm, 88);
  ClickButton(*frm, 88);
  ClickButton(*frm, 86);  // the mark 50 ms on, the headphones left alone
  EXPECT_EQ(HeadphoneTime(), 30000);
  RenderMs(3, 1749);
  frm->TimerSpectrum_Timer();
  EXPECT_EQ(HeadphoneTime(), 31749);
  RenderMs(3, 1);
  frm->TimerSpectrum_Timer();
  EXPECT_EQ(HeadphoneTime(), 30050);

  // Set Start ends skipping; looking for the stop the window ends at the mark.
  ClickButton(*frm, 90);
  EXPECT_EQ(ButtonPicture(87), 84);
  SeekStrip(45);
  ClickButton(*frm, 87);
  const double window = Loop().dblLoopSkipWindow;
  for (int i = 0; i < 20; ++i) ClickButton(*frm, 89);
  EXPECT_EQ(Loop().dblLoopSkipWindow, window - 2000) << "down through 0 and below it";
  // Stop ends skipping and sets the window back.
  ClickButton(*frm, 81);
  EXPECT_EQ(ButtonPicture(87), 84);
  EXPECT_EQ(Loop().dblLoopSkipWindow, 1500);
}

TEST_F(LoopsTest, StepsAndTheStripMoveTheHeadphones) {
  LongSong();
  OpenLoops(1);
  WaitDecoded(bytHPFile);
  // The strip seeks only while the pre-listen plays; the steps always.
  SeekStrip(50);
  EXPECT_EQ(HeadphoneTime(), 0);
  ClickButton(*frm, 86);
  ClickButton(*frm, 86);
  EXPECT_EQ(HeadphoneTime(), 2000);
  ClickButton(*frm, 85);
  EXPECT_EQ(HeadphoneTime(), 1000);
  ClickButton(*frm, 84);
  SeekStrip(50);
  EXPECT_EQ(HeadphoneTime(), 50000);
  ClickButton(*frm, 85);
  EXPECT_EQ(HeadphoneTime(), 49000);
}

TEST_F(LoopsTest, RemoveDeletesTheSelectedLoopOnlyWhileNotPreListening) {
  const QString id = LongSong();
  SetLoop(id, 2, "5000", "9000");
  OpenLoops(1);
  Pick(frm->cboSongInfo(2), 1);
  ClickButton(*frm, 84);
  ClickButton(*frm, 82);
  EXPECT_EQ(Stored(id, 2, "LOOPSTART"), "5000");
  ClickButton(*frm, 81);
  ClickButton(*frm, 86);
  ClickButton(*frm, 82);
  EXPECT_EQ(Stored(id, 2, "LOOPSTART"), "<missing>");
  EXPECT_FALSE(QString::fromUtf8(ReadFile(Ini(id))).contains(Section(2)));
  EXPECT_EQ(Rows()[1], "2. NO LOOP");
  EXPECT_EQ(frm->cboSongInfo(2).ListIndex(), 1);
  EXPECT_EQ(Loop().dblTempLoopStart, -1);
  EXPECT_EQ(StartDigits(), "00000");
  EXPECT_TRUE(HeadphonesPaused());
  EXPECT_EQ(HeadphoneTime(), 0);
  // Remove on a row without a loop, and Load, do nothing.
  const auto before = messages.size();
  ClickButton(*frm, 82);
  ClickButton(*frm, 79);
  EXPECT_TRUE(frm->DeckP1.sFilename.isEmpty());
  EXPECT_EQ(messages.size(), before);
}

// A failed write (the song's folder gone) stores nothing and keeps the rows.
TEST_F(LoopsTest, AFailedWriteKeepsTheRow) {
  const QString id = LongSong();
  SetLoop(id, 2, "1000", "3000");
  OpenLoops(1);
  WaitDecoded(bytHPFile);
  const QStringList rows = Rows();
  ClickButton(*frm, 84);
  SeekStrip(20);
  ClickButton(*frm, 90);
  SeekStrip(25);
  ASSERT_TRUE(QDir(songs::SongINIFolder(id)).removeRecursively());
  ClickButton(*frm, 91);
  EXPECT_TRUE(HasMessage("The loop could not be stored!"));
  EXPECT_EQ(Rows(), rows);
  EXPECT_TRUE(frm->bSettingTempLoopStop);
  EXPECT_FALSE(QFile::exists(Ini(id)));
}

// A nudge or a Remove that the song's INI refuses is told, and the loop
// stays as it was, in the file and on the page.
TEST_F(LoopsTest, ANudgeOrRemoveTheIniRefusesIsToldAndLosesNothing) {
  const QString id = LongSong();
  SetLoop(id, 2, "1000", "3000");
  OpenLoops(1);
  WaitDecoded(bytHPFile);
  Pick(frm->cboSongInfo(2), 1);
  const QStringList rows = Rows();
  const QByteArray ini = ReadFile(Ini(id));
  RefuseIniWrites(id);
  if (HasFatalFailure()) return;
  for (int label : {2, 3, 4, 5}) {
    SCOPED_TRACE(label);
    messages.clear();
    Click(frm->lblSongInfo(label));
    EXPECT_TRUE(HasMessage("The loop could not be stored!"));
  }
  messages.clear();
  ClickButton(*frm, 82);
  EXPECT_TRUE(HasMessage("The loop could not be removed!"));
  EXPECT_EQ(ReadFile(Ini(id)), ini);
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(frm->cboSongInfo(2).ListIndex(), 1);
  EXPECT_EQ(Loop().dblTempLoopStart, 1000);
  EXPECT_EQ(Loop().dblTempLoopStop, 3000);
  EXPECT_EQ(StartDigits(), "00010");
  EXPECT_EQ(StopDigits(), "00030");
}

// Each nudge moves the stored time by 10 ms within its limits and the row,
// the digits and the edited loop follow at once.
TEST_F(LoopsTest, NudgesMoveTheStoredLoopWithinItsLimits) {
  const QString id = LongSong();
  SetLoop(id, 1, "15", "6000");
  SetLoop(id, 2, "1000", "1510");
  SetLoop(id, 3, "80000", "85000");
  OpenLoops(1);
  WaitDecoded(bytHPFile);
  const double length = Loop().dblSongLength;
  ASSERT_NEAR(length, 92000, 50);
  SetKey(id, Section(3), "LOOPSTOP", QString::number(qint64(length) - 20));
  const QString kBegin = QStringLiteral("Loop begin time cannot be\r\nbefore the song starts!");
  const QString kEnd = QStringLiteral("Loop end time cannot exceed song length!");
  struct Nudge {
    int row, label;
    const char* key;
    QString stored, message;
  } nudges[] = {
      {0, 5, "LOOPSTART", "5", {}},
      {0, 5, "LOOPSTART", "5", kBegin},
      {1, 3, "LOOPSTOP", "1500", {}},
      {1, 3, "LOOPSTOP", "1500", kTooShort},
      {1, 4, "LOOPSTART", "1000", kTooShort},
      {1, 2, "LOOPSTOP", "1510", {}},
      {2, 2, "LOOPSTOP", QString::number(qint64(length) - 10), {}},
      {2, 2, "LOOPSTOP", QString::number(qint64(length) - 10), kEnd},
      {2, 4, "LOOPSTART", "80010", {}},
  };
  for (const Nudge& n : nudges) {
    SCOPED_TRACE(n.label);
    if (frm->cboSongInfo(2).ListIndex() != n.row) Pick(frm->cboSongInfo(2), n.row);
    messages.clear();
    Click(frm->lblSongInfo(n.label));
    EXPECT_EQ(Stored(id, n.row + 1, n.key), n.stored);
    EXPECT_EQ(HasMessage(n.message), !n.message.isEmpty());
    EXPECT_EQ(frm->cboSongInfo(2).ListIndex(), n.row);
  }
  EXPECT_EQ(Rows()[2], "3. START: 01:20.0, STOP: " + frame::SecondsToTime((length - 10) / 1000));
  EXPECT_EQ(Loop().dblTempLoopStart, 80010);
  EXPECT_EQ(StartDigits(), "01200");
  // The start moved back is where the waiting headphones stand.
  Click(frm->lblSongInfo(5));
  EXPECT_EQ(Stored(id, 3, "LOOPSTART"), "80000");
  EXPECT_EQ(HeadphoneTime(), 80000);

  // Once deck 1's 3 s song is on the headphones, the stop still goes by the
  // page's song's length.
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("deck.mp3"), false));
  Click(frm->picPLMenu()(153));
  ASSERT_TRUE(bHPOnP1);
  SetKey(id, Section(3), "LOOPSTOP", "70000");
  Pick(frm->cboSongInfo(2), 2);
  Click(frm->lblSongInfo(2));
  EXPECT_EQ(Stored(id, 3, "LOOPSTOP"), "70010");
  EXPECT_EQ(Time(3, lngHPStream), 0) << "the deck's song is not the page's business";

  // No nudge on a row without a loop.
  Pick(frm->cboSongInfo(2), 4);
  Click(frm->lblSongInfo(4));
  EXPECT_EQ(Stored(id, 5, "LOOPSTART"), "<missing>");
}

// A song that will not open on the headphones has no length: its stop can
// not be raised by the length of the song the page showed before.
TEST_F(LoopsTest, ASongTheHeadphonesCannotOpenHasNoLengthToNudgeTo) {
  LongSong();
  OpenLoops(1);
  WaitDecoded(bytHPFile);
  ASSERT_NEAR(Loop().dblSongLength, 92000, 50);
  const QString id = LoopSong("garbage.mp3", "garbage.mp3");
  ASSERT_FALSE(id.isEmpty());
  SetLoop(id, 1, "1000", "50000");
  OpenLoops(2);
  EXPECT_EQ(Loop().iTempProgMax, 0);
  Click(frm->lblSongInfo(2));
  EXPECT_EQ(Stored(id, 1, "LOOPSTOP"), "50000");
  EXPECT_TRUE(HasMessage("Loop end time cannot exceed song length!"));
}

// A song the headphones cannot play opens its loop page without a word;
// Start, which opens it afresh, says so and leaves the page as it was.
TEST_F(LoopsTest, OnlyStartSaysTheHeadphonesCannotPlayTheSong) {
  const QString kNoSound = QStringLiteral("There was an error playing the song!");
  ASSERT_FALSE(LoopSong("garbage.mp3", "garbage.mp3").isEmpty());
  OpenLoops(1);
  EXPECT_EQ(Told(kNoSound), 0);
  ClickButton(*frm, 84);
  EXPECT_EQ(Told(kNoSound), 1);
  EXPECT_FALSE(frm->bPlayingTempLoop);
  EXPECT_TRUE(frm->cboSongInfo(2).isEnabled());
  EXPECT_EQ(lngHPStream, 0);
}

// A stored loop under half a second (written by hand) is refused where the
// page loads it: it is not edited, and its stop is not lowered any further;
// lengthened to half a second it is a loop again.
TEST_F(LoopsTest, AStoredLoopUnderHalfASecondIsNotEdited) {
  const QString id = LongSong();
  SetLoop(id, 1, "1000", "1200");
  OpenLoops(1);
  WaitDecoded(bytHPFile);
  EXPECT_EQ(Told(kTooShort), 2) << "once for each load of loop 1 as the page opens";
  EXPECT_EQ(Rows()[0], "1. START: 00:01.0, STOP: 00:01.2");
  EXPECT_EQ(Loop().dblTempLoopStart, -1);
  EXPECT_EQ(StartDigits(), "00000");
  Click(frm->lblSongInfo(3));
  EXPECT_EQ(Stored(id, 1, "LOOPSTOP"), "1200");
  SetKey(id, Section(1), "LOOPSTOP", "1490");
  Click(frm->lblSongInfo(2));
  EXPECT_EQ(Stored(id, 1, "LOOPSTOP"), "1500");
  EXPECT_EQ(Loop().dblTempLoopStart, 1000);
  EXPECT_EQ(Loop().dblTempLoopStop, 1500);
}

class CueNudgeTest : public LoopsTest {
 protected:
  QString CueStart(const QString& id, int n) { return Key(id, songs::CueSection(n), QStringLiteral("CUESTART")); }
};

TEST_F(CueNudgeTest, CueNudgesMoveTheStoredCue) {
  // The loop list last showed a row without a loop: the cue page's nudges
  // are no business of the loop page.
  LongSong();
  OpenLoops(1);
  const QString id = Library("cues.mp3");
  SetKey(id, songs::CueSection(1), "CUESTART", "10");
  SetKey(id, songs::CueSection(2), "CUESTART", "1000");
  Open(2, 42);
  ASSERT_TRUE(Shown(52));
  ClickButton(*frm, 54);
  Click(frm->lblSongInfo(17));
  EXPECT_EQ(CueStart(id, 1), "0");
  EXPECT_EQ(CueRows()[0], "1. CUE: 00:00.0");
  const auto before = messages.size();
  Click(frm->lblSongInfo(17));
  Click(frm->lblSongInfo(18));
  EXPECT_EQ(CueStart(id, 1), "0") << "a cue at 0 does not move";
  EXPECT_EQ(messages.size(), before);
  Pick(frm->cboSongInfo(0), 1);
  Click(frm->lblSongInfo(18));
  EXPECT_EQ(CueStart(id, 2), "1010");
  EXPECT_EQ(CueRows()[1], "2. CUE: 00:01.0");
  EXPECT_EQ(frm->cboSongInfo(0).ListIndex(), 1);
  EXPECT_EQ(frm->dblTempCueStart, 1010);
  EXPECT_EQ(HeadphoneTime(), 1010);
}

// While the cue pre-listen plays a nudge pauses it for 0.3 s of the
// monotonic clock, then plays on from the new cue; a second nudge during
// that pause moves the cue on from there.
TEST_F(CueNudgeTest, ACueNudgeWhilePreListeningPausesAMomentAndASecondOneMovesOn) {
  const QString id = Library("cues.mp3");
  SetKey(id, songs::CueSection(1), "CUESTART", "1000");
  Open(1, 42);
  ClickButton(*frm, 54);
  WaitDecoded(bytHPFile);
  ClickButton(*frm, 62);
  RenderMs(3, 300);
  // The clock moves only while the wait lets window events run; a second
  // click comes in the middle of it, while the first one holds the
  // headphones paused.
  QTimer advance;
  QObject::connect(&advance, &QTimer::timeout, [&] { clock.Advance(0.1); });
  advance.start(0);
  bool pausedAtSecond = false;
  QTimer::singleShot(0, [&] {
    pausedAtSecond = HeadphonesPaused();
    Click(frm->lblSongInfo(18));
  });
  Click(frm->lblSongInfo(18));
  advance.stop();
  EXPECT_TRUE(pausedAtSecond);
  EXPECT_EQ(CueStart(id, 1), "1020");
  EXPECT_EQ(frm->dblTempCueStart, 1020);
  EXPECT_FALSE(HeadphonesPaused());
  EXPECT_EQ(HeadphoneTime(), 1020);
}

// The jog wheels' corners open and close their FX menu through the same one
// handler; the move-songs panel's help spots show in the question box.
TEST_F(LoopsTest, TheOtherHotSpotsOfTheOneHandler) {
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    controls::PictureBox& fx = frm->picFXMenu(deck - 1);
    controls::PictureBox& brakes = frm->picFXMenu(deck + 1);
    brakes.show();
    Click(frm->lblSongInfo(deck == 1 ? 8 : 14));
    EXPECT_TRUE(fx.Visible());
    EXPECT_FALSE(brakes.Visible());
    brakes.show();
    Click(frm->lblSongInfo(deck == 1 ? 11 : 16));
    EXPECT_FALSE(fx.Visible());
    EXPECT_FALSE(brakes.Visible());
  }
  for (int spot : {19, 22}) {
    SCOPED_TRACE(spot);
    Click(frm->lblSongInfo(spot));
    EXPECT_TRUE(Shown(101));
    EXPECT_FALSE(Shown(102));
    EXPECT_FALSE(Shown(103));
    EXPECT_TRUE(Shown(104));
    EXPECT_EQ(frm->lblPlaylistInfo()(13).Caption(), "Ok in 5");
    EXPECT_EQ(frm->lblPlaylistInfo()(12).Caption(), "ok");
  }
  EXPECT_EQ(frm->lblPlaylistInfo()(11).Caption(),
            "\r\nThis is where songs will be moved. Change this in options.");
}

}  // namespace
}  // namespace player_test
