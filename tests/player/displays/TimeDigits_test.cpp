// The LED time digits of the decks and the editors, drawn from the engines'
// positions on each display tick.
#include <cmath>

#include "DisplayTest.h"
#include "frame/modVariables.h"
#include "audio/SoundState.h"
#include "player/decks/DeckVariables.h"

namespace player_test {
namespace {

namespace d = player::displays;
using namespace modVariables;

TEST(LedTimeText, HeldWithinTheTwoMinutePlaces) {
  const struct {
    double seconds;
    const char* shown;
  } cases[] = {{59.95, "00:59.9"},  {60, "01:00.0"},       {545, "09:05.0"},      {187.75, "03:07.7"},
               {-187.75, "03:07.7"}, {5999.9, "99:59.9"},  {6000, "99:59.9"},     {1e12, "99:59.9"},
               {-7200, "99:59.9"},   {0, "00:00.0"},       {std::nan(""), "00:00.0"}};
  for (const auto& c : cases) EXPECT_EQ(d::LedTimeText(c.seconds), QString::fromLatin1(c.shown)) << c.seconds;
}

class TimeDigitsTest : public DisplayTest {};

TEST_F(TimeDigitsTest, TextWithoutDigitsLeavesTheBoxes) {
  player::frmPlayer& frm = Window();
  d::DrawTimeText(frm, d::DeckElapsed(frm, 1), QStringLiteral("12:34.5"));
  d::DrawTimeText(frm, d::DeckElapsed(frm, 1), QString());
  d::DrawTimeText(frm, d::DeckElapsed(frm, 1), QStringLiteral("1x:-4"));
  EXPECT_EQ(Shown(d::DeckElapsed(frm, 1)), "12:34.5");
}

TEST_F(TimeDigitsTest, BothDecksShowElapsedAndRemaining) {
  player::frmPlayer& frm = Window();
  PutSong(1);
  const int stream2 = PutSong(2);
  modFMod2::Engine().Stream_SetTime(stream2, 500);
  Render(300);
  const int length1 = modFMod::Engine().Stream_GetLengthMs(lngP1Stream);
  const int length2 = modFMod2::Engine().Stream_GetLengthMs(stream2);
  frm.TimerScrollTitles_Timer();
  EXPECT_EQ(Shown(d::DeckElapsed(frm, 1)), d::LedTimeText(0.3));
  EXPECT_EQ(Shown(d::DeckRemaining(frm, 1)), d::LedTimeText((300 - length1) / 1000.0));
  EXPECT_EQ(Shown(d::DeckElapsed(frm, 2)), d::LedTimeText(0.8));
  EXPECT_EQ(Shown(d::DeckRemaining(frm, 2)), d::LedTimeText((800 - length2) / 1000.0));
  // Playing on, the next tick moves them again.
  Render(200);
  frm.TimerScrollTitles_Timer();
  EXPECT_EQ(Shown(d::DeckElapsed(frm, 1)), "00:00.5");
}

TEST_F(TimeDigitsTest, ADeckWithoutAChannelKeepsItsDigits) {
  player::frmPlayer& frm = Window();
  d::DrawTimeText(frm, d::DeckElapsed(frm, 2), QStringLiteral("07:07.7"));
  for (int i = 0; i < 3; ++i) frm.TimerScrollTitles_Timer();
  EXPECT_EQ(Shown(d::DeckElapsed(frm, 2)), "07:07.7");
}

// A loop on stream B: elapsed follows stream B, remaining counts to the
// loop's end; then the headphones take the deck and both follow them.
TEST_F(TimeDigitsTest, LoopStreamAndHeadphonesFollowTheDeck) {
  player::frmPlayer& frm = Window();
  PutSong(1);
  images.push_back(images.back());
  lngP1StreamB = modFMod::Engine().Stream_Open(images.back(), sound::FSOUND_LOADMEMORY, 0, int(images.back().size()));
  lngP1ChannelB = modFMod::Engine().Stream_PlayEx(sound::FSOUND_FREE, lngP1StreamB, 0, false);
  modFMod::Engine().Stream_SetTime(lngP1StreamB, 400);
  iP1LoopStream = 2;
  frm.DeckP1.Loop = true;
  frm.DeckP1.LoopStart = 200;
  frm.DeckP1.LoopStop = 1000;
  frm.TimerScrollTitles_Timer();
  EXPECT_EQ(Shown(d::DeckElapsed(frm, 1)), "00:00.4");
  EXPECT_EQ(Shown(d::DeckRemaining(frm, 1)), "00:00.6");

  const int hp = PutSong(3);
  modFMod3::Engine().Stream_SetTime(hp, 900);
  bHPOnP1 = true;
  frm.TimerScrollTitles_Timer();
  EXPECT_EQ(Shown(d::DeckElapsed(frm, 1)), "00:00.9");
  EXPECT_EQ(Shown(d::DeckRemaining(frm, 1)), "00:00.1");  // still to the deck's own loop end
}

// While the cue editor pre-listens, deck 2's digits stand, deck 1's move,
// and the cue start display follows the chosen output.
TEST_F(TimeDigitsTest, CuePreviewFreezesDeckTwo) {
  player::frmPlayer& frm = Window();
  PutSong(1);
  PutSong(2);
  const int hp = PutSong(3);
  frm.TimerScrollTitles_Timer();
  const QString deck2 = Shown(d::DeckElapsed(frm, 2));
  frm.cboSongInfo(1).setListIndex(1);  // Headphones
  modFMod3::Engine().Stream_SetTime(hp, 1200);
  frm.bPlayingTempCue = true;
  Render(500);
  frm.TimerScrollTitles_Timer();
  EXPECT_EQ(Shown(d::DeckElapsed(frm, 2)), deck2);
  EXPECT_EQ(Shown(d::DeckElapsed(frm, 1)), "00:00.5");
  EXPECT_EQ(Shown(d::CueEditorStart(frm)), d::LedTimeText(modFMod3::Engine().Stream_GetTime(hp) / 1000.0));

  // The loop editor, with its start set: the stop display moves, the start stays.
  frm.bPlayingTempCue = false;
  frm.bPlayingTempLoop = true;
  frm.bSettingTempLoopStop = true;
  frm.cboSongInfo(3).setListIndex(1);  // Headphones (a loaded deck is refused)
  d::DrawTimeText(frm, d::LoopEditorStart(frm), QStringLiteral("00:00.2"));
  frm.TimerScrollTitles_Timer();
  const QString stop = d::LedTimeText(modFMod3::Engine().Stream_GetTime(hp) / 1000.0);
  EXPECT_EQ(Shown(d::LoopEditorStart(frm)), "00:00.2");
  EXPECT_EQ(Shown(d::LoopEditorStop(frm)), stop);
  // Both previews at once: neither editor changes.
  frm.bPlayingTempCue = true;
  modFMod3::Engine().Stream_SetTime(hp, 100);
  frm.TimerScrollTitles_Timer();
  EXPECT_EQ(Shown(d::LoopEditorStop(frm)), stop);
  EXPECT_EQ(Shown(d::CueEditorStart(frm)), d::LedTimeText(1.7));
}

TEST_F(TimeDigitsTest, BpmDigits) {
  player::frmPlayer& frm = Window();
  auto shown = [&](int deck) {
    QString text;
    for (int i = 0; i < 4; ++i) {
      text += QChar('0' + DigitOf(frm.picBPMDigit((deck - 1) * 4 + i)));
      if (i == 2) text += '.';
    }
    return text;
  };
  const struct {
    const char* number;
    const char* shown;
  } cases[] = {{"0", "000.0"},     {"7.24", "007.2"},   {"9.96", "010.0"},   {"95.34", "095.3"},
               {"127.96", "128.0"}, {"128.46", "128.5"}, {"128", "128.0"},    {"999.94", "999.9"},
               {"999.96", "999.9"}, {"1000", "999.9"},   {"1000.5", "999.9"}};
  for (const auto& c : cases) {
    frm.ChangeBMPDigits(2, QString::fromLatin1(c.number));
    EXPECT_EQ(shown(2), QString::fromLatin1(c.shown)) << c.number;
  }
  frm.ChangeBMPDigits(1, QStringLiteral("123.4"));
  frm.ChangeBMPDigits(3, QStringLiteral("55"));
  EXPECT_EQ(shown(1), "123.4");
  // Not a number: reported, the digits stay.
  const int errors = modVariables::iErrorCount;
  frm.ChangeBMPDigits(1, QStringLiteral("fast"));
  EXPECT_EQ(modVariables::iErrorCount, errors + 1);
  EXPECT_EQ(shown(1), "123.4");
  // Negative: its sign takes the units place, which is reported and keeps
  // its digit; the places around it are drawn from "00-5" (the tenths of a
  // whole number are 0). In "00-9.9" the tenths' place holds the point,
  // reported in its turn.
  frm.ChangeBMPDigits(1, QStringLiteral("-5"));
  EXPECT_EQ(modVariables::iErrorCount, errors + 2);
  EXPECT_EQ(shown(1), "003.0");
  frm.ChangeBMPDigits(1, QStringLiteral("128.5"));
  frm.ChangeBMPDigits(1, QStringLiteral("-9.9"));
  EXPECT_EQ(modVariables::iErrorCount, errors + 4);
  EXPECT_EQ(shown(1), "008.5");
}

}  // namespace
}  // namespace player_test
