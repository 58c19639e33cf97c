// The deck hot keys of the song lists, through key events on a real list,
// auto-repeats included.
#include "player/decks/DeckTest.h"
#include "player/decks/KeyLock.h"

#include <QTest>

namespace player_test {
namespace {

class HotKeyTest : public DeckTest {
 protected:
  void SetUp() override {
    DeckTest::SetUp();
    player::views::ShowPage(*frm, kLibrary);
  }
  controls::ListView& List() { return frm->lvwFull(); }
  int LockMessages(int deck) {
    const auto texts = MessageTexts();
    return int(std::count(texts.begin(), texts.end(), QStringLiteral("Player %1 Keys Are Locked").arg(deck)));
  }
  // Deck `deck` loaded with clicks.mp3, decoded, paused at its cue (0).
  player::decks::Deck Loaded(int deck) {
    EXPECT_TRUE(player::decks::LoadSongByFilename(*frm, deck == 1, Song("clicks.mp3", QStringLiteral("d%1.mp3").arg(deck)), false));
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    WaitDecoded(d.bytFile);
    return d;
  }
};

// Holding the cue key plays from the cue for as long as it is held, through
// every auto-repeat; letting go puts the deck back at its cue.
TEST_F(HotKeyTest, HeldCueKeyPlaysUntilItComesUp) {
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    const player::decks::Deck d = Loaded(deck);
    const Qt::Key cue = deck == 1 ? Qt::Key_F1 : Qt::Key_F5;
    Key(List(), QEvent::KeyPress, cue);
    EXPECT_FALSE(Paused(deck, d.lngChannel));
    for (int i = 0; i < 5; ++i) {
      RenderMs(deck, 100);
      Key(List(), QEvent::KeyRelease, cue, true);
      Key(List(), QEvent::KeyPress, cue, true);
      EXPECT_FALSE(Paused(deck, d.lngChannel)) << "after repeat " << i;
      EXPECT_TRUE(deck == 1 ? frm->bF1Pressed : frm->bF5Pressed);
    }
    EXPECT_NEAR(Time(deck, d.lngStream), 500, 2);
    Key(List(), QEvent::KeyRelease, cue);
    EXPECT_TRUE(Paused(deck, d.lngChannel));
    EXPECT_EQ(Time(deck, d.lngStream), 0);
    EXPECT_FALSE(deck == 1 ? frm->bF1Pressed : frm->bF5Pressed);
  }
}

TEST_F(HotKeyTest, HeldPlayKeyPressesPlayOnce) {
  const player::decks::Deck d = Loaded(1);
  Key(List(), QEvent::KeyPress, Qt::Key_F2);
  EXPECT_FALSE(Paused(1, d.lngChannel));
  for (int i = 0; i < 4; ++i) {
    Key(List(), QEvent::KeyRelease, Qt::Key_F2, true);
    Key(List(), QEvent::KeyPress, Qt::Key_F2, true);
    EXPECT_FALSE(Paused(1, d.lngChannel)) << "after repeat " << i;
  }
  EXPECT_FALSE(Paused(1, d.lngChannel));
  EXPECT_TRUE(frm->bF2Pressed);
  Key(List(), QEvent::KeyRelease, Qt::Key_F2);
  EXPECT_FALSE(frm->bF2Pressed);
  EXPECT_FALSE(d.s.bKeyPlayPressed);
  HoldKey(List(), Qt::Key_F2, 2);
  EXPECT_TRUE(Paused(1, d.lngChannel));
}

// The seek keys act on every key-down, auto-repeats included, by the step
// their deck's cue state gives, and never past either end of the song.
TEST_F(HotKeyTest, SeekTable) {
  struct Case {
    const char* name;
    Qt::Key key;
    bool preset, set, playing;
    int from;
    int to;          // position after one key-down
    double cue;      // the cue afterwards (-1: unchanged)
  };
  const Case cases[] = {
      {"no cue: 1 s forward", Qt::Key_F4, false, false, false, 500, 1500, -1},
      {"no cue: 1 s back", Qt::Key_F3, false, false, false, 1700, 700, -1},
      {"marking: 10 ms, the cue follows", Qt::Key_F4, true, false, true, 500, 510, 510},
      {"cue set, playing: 100 ms", Qt::Key_F3, false, true, true, 500, 400, -1},
      {"cue set, paused: 10 ms, the cue follows", Qt::Key_F3, false, true, false, 500, 490, 490},
      {"back from below a step: to the start", Qt::Key_F3, false, false, false, 400, 0, -1},
      {"forward past the end: to the end", Qt::Key_F4, false, false, false, 1500, -2, -1},
      {"at the start while marking: the cue at 1 ms", Qt::Key_F3, true, false, true, 0, 0, 1},
      {"at the end, cue set and paused: the cue at the end", Qt::Key_F4, false, true, false, -2, -2, -2},
      // A step that would leave the song stops at its end, and a cue that
      // follows the step stops there with it.
      {"marking, 5 ms in, back: the cue at the start", Qt::Key_F3, true, false, true, 5, 0, 0},
      {"cue set and paused, 5 ms before the end, forward: the cue at the end", Qt::Key_F4, false, true, false, -3, -2, -2},
  };
  const player::decks::Deck d = Loaded(1);
  const int length = Engine(1).Stream_GetLengthMs(d.lngStream);
  // -2 the song's length, -3 5 ms before it.
  const auto resolve = [length](double ms) { return ms == -2 ? length : ms == -3 ? length - 5 : ms; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine(1).Stream_SetTime(d.lngStream, int(resolve(c.from)));
    Engine(1).SetPaused(d.lngChannel, !c.playing);
    d.s.bCuePreset = c.preset;
    d.s.bCueSet = c.set;
    d.s.CuePresetTime = 123;
    Key(List(), QEvent::KeyPress, c.key);
    EXPECT_EQ(Time(1, d.lngStream), resolve(c.to));
    EXPECT_DOUBLE_EQ(d.s.CuePresetTime, c.cue == -1 ? 123 : resolve(c.cue));
    Key(List(), QEvent::KeyRelease, c.key);
  }
  // A held key steps on every auto-repeat.
  d.s.bCuePreset = d.s.bCueSet = false;
  Engine(1).Stream_SetTime(d.lngStream, 0);
  HoldKey(List(), Qt::Key_F4, 1);
  EXPECT_EQ(Time(1, d.lngStream), 2000);
}

TEST_F(HotKeyTest, SeekOnADeckWithoutChannelDoesNothing) {
  Key(List(), QEvent::KeyPress, Qt::Key_F8);
  Key(List(), QEvent::KeyPress, Qt::Key_F7);
  EXPECT_EQ(modVariables::lngP2Stream, 0);
  EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(HotKeyTest, LockedDeckRefusesItsFourKeysAndSaysSoOnEveryPress) {
  const player::decks::Deck d = Loaded(2);
  player::decks::SetKeyLock(*frm, 2, true, false);
  HoldKey(List(), Qt::Key_F5, 3);  // four key-downs and the key-up
  EXPECT_EQ(LockMessages(2), 5);
  EXPECT_TRUE(Paused(2, d.lngChannel));
  EXPECT_FALSE(frm->bF5Pressed);
  HoldKey(List(), Qt::Key_F7, 2);  // seeks: the key-downs only
  EXPECT_EQ(LockMessages(2), 8);
  HoldKey(List(), Qt::Key_F6, 0);
  EXPECT_EQ(LockMessages(2), 10);
  EXPECT_TRUE(Paused(2, d.lngChannel));
  EXPECT_EQ(LockMessages(1), 0);
}

// A cue key held while the deck becomes locked: its release only says so.
TEST_F(HotKeyTest, CueKeyHeldIntoALockIsNotReleasedToTheCue) {
  const player::decks::Deck d = Loaded(1);
  Key(List(), QEvent::KeyPress, Qt::Key_F1);
  RenderMs(1, 200);
  d.bLocked = true;
  Key(List(), QEvent::KeyRelease, Qt::Key_F1);
  EXPECT_EQ(LockMessages(1), 1);
  EXPECT_FALSE(Paused(1, d.lngChannel));
  EXPECT_FALSE(frm->bF1Pressed);
}

// A play key let go after its deck locked keeps its flag: the next press
// does nothing, its release clears the flag, the one after works.
TEST_F(HotKeyTest, PlayKeyReleasedWhileLockedKeepsItsFlag) {
  const player::decks::Deck d = Loaded(1);
  Key(List(), QEvent::KeyPress, Qt::Key_F2);
  d.bLocked = true;
  Key(List(), QEvent::KeyRelease, Qt::Key_F2);
  d.bLocked = false;
  EXPECT_TRUE(d.s.bKeyPlayPressed);
  HoldKey(List(), Qt::Key_F2, 0);
  EXPECT_FALSE(Paused(1, d.lngChannel));
  HoldKey(List(), Qt::Key_F2, 0);
  EXPECT_TRUE(Paused(1, d.lngChannel));
}

TEST_F(HotKeyTest, PitchNudgesOnEveryKeyDownAndFlagsTheHeldKeys) {
  Loaded(1);
  Loaded(2);
  const double p1 = frm->iP1PitchY, p2 = frm->iP2PitchY;
  HoldKey(List(), Qt::Key_F9, 2);
  EXPECT_DOUBLE_EQ(frm->iP1PitchY, p1 - 3);
  Key(List(), QEvent::KeyPress, Qt::Key_F12, false, Qt::ShiftModifier);
  EXPECT_DOUBLE_EQ(frm->iP2PitchY, p2 + 1);
  EXPECT_TRUE(frm->bF12Pressed);
  Key(List(), QEvent::KeyPress, Qt::Key_F11);
  EXPECT_TRUE(frm->bF11Pressed);
  Key(List(), QEvent::KeyRelease, Qt::Key_F12);
  Key(List(), QEvent::KeyRelease, Qt::Key_F11);
  EXPECT_FALSE(frm->bF11Pressed);
  EXPECT_FALSE(frm->bF12Pressed);
  // Locks do not apply to the pitch keys.
  modVariables::bP1Locked = true;
  Key(List(), QEvent::KeyPress, Qt::Key_F10);
  EXPECT_DOUBLE_EQ(frm->iP1PitchY, p1 - 2);
  EXPECT_TRUE(frm->bF10Pressed);
}

// A deck without a song keeps its pitch: the key is only flagged.
TEST_F(HotKeyTest, PitchKeysLeaveADeckWithoutASongAlone) {
  Loaded(2);
  const double p1 = frm->iP1PitchY;
  const QString label = frm->lblPitch(0).Caption();
  Key(List(), QEvent::KeyPress, Qt::Key_F9);
  Key(List(), QEvent::KeyPress, Qt::Key_F10, true);
  Key(List(), QEvent::KeyPress, Qt::Key_F10, true);
  EXPECT_TRUE(frm->bF9Pressed);
  EXPECT_TRUE(frm->bF10Pressed);
  EXPECT_DOUBLE_EQ(frm->iP1PitchY, p1);
  EXPECT_EQ(frm->lblPitch(0).Caption(), label);
}

TEST_F(HotKeyTest, DeleteAndKeypadKeysWorkTheShownListOnEveryKeyDown) {
  player::views::ShowPage(*frm, kDJPlaylist);
  controls::ListView& list = frm->lvwDJPlaylist();
  for (const char* name : {"a", "b", "c", "d"}) AddRow(list, Song("deck.mp3", QString(name) + ".mp3"), name);
  Select(list, 4);
  modVariables::bP1Locked = modVariables::bP2Locked = true;
  HoldKey(list, Qt::Key_8, 1);  // without the keypad flag: no hot key
  EXPECT_EQ(list.SelectedItem()->SubItems(2), "d");
  EXPECT_EQ(list.ListItems(4).SubItems(2), "d");
  Key(list, QEvent::KeyPress, Qt::Key_8, false, Qt::KeypadModifier);
  Key(list, QEvent::KeyPress, Qt::Key_8, true, Qt::KeypadModifier);
  Key(list, QEvent::KeyRelease, Qt::Key_8, false, Qt::KeypadModifier);
  EXPECT_EQ(list.ListItems(2).SubItems(2), "d");
  Key(list, QEvent::KeyPress, Qt::Key_2, false, Qt::KeypadModifier);
  EXPECT_EQ(list.ListItems(3).SubItems(2), "d");
  Select(list, 1);
  Key(list, QEvent::KeyPress, Qt::Key_Delete);
  Select(list, 1);
  Key(list, QEvent::KeyPress, Qt::Key_Delete, true);
  EXPECT_EQ(list.ListItems.Count(), 2);
}

// Keys as the window system delivers them to the active window: to the list
// that has the focus, through the application's key filter. X11 reports a
// held key as a press, then a release and a press for each auto-repeat (both
// marked as repeats), then the release. Each key acts once per press.
class WindowKeyTest : public HotKeyTest {
 protected:
  void SetUp() override {
    HotKeyTest::SetUp();
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
    List().View()->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), List().View());
  }
  void Send(QEvent::Type type, Qt::Key key, bool autoRepeat) {
    qt_handleKeyEvent(frm->windowHandle(), type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::processEvents();
  }
  void Press(Qt::Key key) { Send(QEvent::KeyPress, key, false); }
  void Repeat(Qt::Key key) {
    Send(QEvent::KeyRelease, key, true);
    Send(QEvent::KeyPress, key, true);
  }
  void Release(Qt::Key key) { Send(QEvent::KeyRelease, key, false); }
};

TEST_F(WindowKeyTest, HeldKeysOnTheFocusedList) {
  const player::decks::Deck d = Loaded(1);
  // Cue: plays from the cue while held, back to the cue when let go.
  Press(Qt::Key_F1);
  EXPECT_FALSE(Paused(1, d.lngChannel));
  for (int i = 0; i < 3; ++i) {
    RenderMs(1, 100);
    Repeat(Qt::Key_F1);
    EXPECT_FALSE(Paused(1, d.lngChannel)) << "after repeat " << i;
  }
  Release(Qt::Key_F1);
  EXPECT_TRUE(Paused(1, d.lngChannel));
  EXPECT_EQ(Time(1, d.lngStream), 0);
  // Play: one press of the Play button however long the key is held.
  Press(Qt::Key_F2);
  for (int i = 0; i < 3; ++i) Repeat(Qt::Key_F2);
  Release(Qt::Key_F2);
  EXPECT_FALSE(Paused(1, d.lngChannel));
  Press(Qt::Key_F2);
  Release(Qt::Key_F2);
  EXPECT_TRUE(Paused(1, d.lngChannel));
  // Seek: one step per key-down, auto-repeats included.
  d.s.bCueSet = d.s.bCuePreset = false;
  Engine(1).Stream_SetTime(d.lngStream, 0);
  Press(Qt::Key_F4);
  EXPECT_EQ(Time(1, d.lngStream), 1000);
  Repeat(Qt::Key_F4);
  Release(Qt::Key_F4);
  EXPECT_EQ(Time(1, d.lngStream), 2000);
  // Pitch: one hertz per key-down.
  const double pitch = frm->iP1PitchY;
  Press(Qt::Key_F10);
  Repeat(Qt::Key_F10);
  EXPECT_TRUE(frm->bF10Pressed);
  Release(Qt::Key_F10);
  EXPECT_FALSE(frm->bF10Pressed);
  EXPECT_DOUBLE_EQ(frm->iP1PitchY, pitch + 2);
}

}  // namespace
}  // namespace player_test
