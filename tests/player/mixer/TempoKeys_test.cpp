// The tempo controls as the DJ reaches them: Ctrl with keypad 1 typed on
// the active player window taps deck 1's beat, a click on the deck's BPM
// digits saves it, and the FX menu's match rows step a deck's pitch.
#include <QTest>

#include "player/mixer/TempoTest.h"

namespace player_test {
namespace {

class TempoKeysTest : public TempoTest {
 protected:
  void Activate() {
    frm->show();
    frm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
  }
  // One press and release of the deck's tap key, `seconds` after the last
  // clock reading, as the window system delivers it to the window.
  void TapKey(int deck, double seconds) {
    clock.Advance(seconds);
    QTest::keyClick(frm->windowHandle(), deck == 1 ? Qt::Key_1 : Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier);
  }
  static void ClickOn(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); }
  double Hertz(int deck) const { return (deck == 1 ? frm->iP1PitchY : frm->iP2PitchY) + 1300; }
};

TEST_F(TempoKeysTest, SevenTypedTapsShow120BeatTheLightsEvery500MsAndADigitClickSavesIt) {
  const QString song = OnDeck(1);
  AddRow(frm->lvwFull(), song);
  AddRow(frm->lvwDJPlaylist(), song);
  Activate();

  TapKey(1, 5.0);
  for (int i = 0; i < 5; ++i) TapKey(1, 0.5);
  EXPECT_EQ(modFunctions::lngTapCount, 5);  // one tap per key press
  EXPECT_EQ(BPMDigits(1), "0000");
  TapKey(1, 0.5);

  EXPECT_EQ(modFunctions::lngTapCount, 6);
  EXPECT_EQ(BPMDigits(1), "1200");
  EXPECT_DOUBLE_EQ(frm->DeckP1.iBPM, 120.0);
  EXPECT_TRUE(frm->DeckP1.bBeatSet);
  EXPECT_EQ(frm->TimerBeatP1.EffectiveIntervalMs(), 500);
  std::vector<int> frames;
  for (int beat = 0; beat < 5; ++beat) {
    frm->TimerBeatP1.Tick();
    frames.push_back(Frame(1));
  }
  EXPECT_EQ(frames, (std::vector<int>{19, 20, 21, 22, 19}));

  ClickOn(frm->picBPMDigit(1));
  EXPECT_EQ(StoredBPM(song), "120.0");
  for (controls::ListView* list : {&frm->lvwFull(), &frm->lvwDJPlaylist()}) EXPECT_EQ(list->ListItems(1).SubItems(1), "120.0");
}

// A paused deck is not tapped: its tempo cannot be heard.
TEST_F(TempoKeysTest, TypedTapsOnAPausedDeckCountNothing) {
  OnDeck(1, QStringLiteral("deck.mp3"), {}, false);
  Activate();
  TapKey(1, 5.0);
  for (int i = 0; i < 6; ++i) TapKey(1, 0.5);
  EXPECT_EQ(modFunctions::lngTapCount, 0);
  EXPECT_EQ(frm->DeckP1.iBPM, 0);
}

// A deck cued on the headphones is tapped by what the headphones play, and
// a press while both its own output and the headphones play is one tap.
TEST_F(TempoKeysTest, ACuedDeckTakesOneTapPerPress) {
  OnDeck(1, QStringLiteral("deck.mp3"), {}, false);
  const QByteArray image = modVariables::bytP1File;
  sound::SoundEngine& headphones = *Engines()[2];
  modVariables::lngHPStream = headphones.Stream_Open(image, sound::FSOUND_LOADMEMORY, 0, int(image.size() - 1));
  modVariables::lngHPChannel = headphones.Stream_PlayEx(sound::FSOUND_FREE, modVariables::lngHPStream, 0, false);
  modVariables::bHPOnP1 = true;
  Activate();
  for (bool deckPlays : {false, true}) {
    SCOPED_TRACE(deckPlays);
    Play(1, deckPlays);
    frm->DeckP1.iBPM = 0;
    TapKey(1, 5.0);
    for (int i = 0; i < 6; ++i) TapKey(1, 0.5);
    EXPECT_EQ(modFunctions::lngTapCount, 6);
    EXPECT_EQ(BPMDigits(1), "1200");
    EXPECT_DOUBLE_EQ(frm->DeckP1.iBPM, 120.0);
  }
  modVariables::bHPOnP1 = false;
  headphones.Stream_Close(modVariables::lngHPStream);
  modVariables::lngHPStream = modVariables::lngHPChannel = 0;
}

// The FX menu's rows 20 (deck 1 to deck 2) and 21 (deck 2 to deck 1).
TEST_F(TempoKeysTest, TheMatchRowsOfTheFxMenuStepTheDeckToTheOtherDecksBpm) {
  const QString one = OnDeck(1, QStringLiteral("deck.mp3"), QStringLiteral("one.mp3"), false);
  const QString two = OnDeck(2, QStringLiteral("deck.mp3"), QStringLiteral("two.mp3"), false);
  StoreBPM(one, QStringLiteral("130"));
  StoreBPM(two, QStringLiteral("125"));
  ClickOn(frm->lblFXLabel(20));
  EXPECT_EQ(Hertz(1), 41897);
  EXPECT_TRUE(Events().contains("Match Pitch to Player 2"));

  StoreBPM(one, QStringLiteral("125"));
  StoreBPM(two, QStringLiteral("130"));
  player::decks::DeckSound(1).FSOUND_SetFrequency(modVariables::lngP1Channel, 44100);
  ClickOn(frm->lblFXLabel(21));
  EXPECT_EQ(Hertz(2), 41897);

  StoreBPM(two, QStringLiteral("160"));
  messages.clear();
  ClickOn(frm->lblFXLabel(21));
  EXPECT_EQ(MessageTexts(), std::vector<QString>{"Pitch difference is to large!"});
}

}  // namespace
}  // namespace player_test
