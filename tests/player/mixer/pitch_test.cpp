// The pitch sliders: the mover's table on both decks, the loop and
// headphone channels, the track under real pointer events, and the
// percent text.
#include <QLocale>
#include <limits>

#include "player/mixer/MixerTest.h"
#include "player/mixer/PercentText.h"
#include "player/mixer/Pitch.h"
#include "player/window/Knobs.h"

namespace player_test {
namespace {

using PitchTest = MixerTest;

// Where the knob is painted, in the track's scale.
double PaintedAt(controls::PictureBox& track) {
  controls::PictureBox* knob = player::PaintedKnob(track);
  if (!knob) return -1;
  return track.ScaleTop() + knob->Top() * track.ScaleHeight() / track.Height();
}

struct PitchCase {
  float y;
  int hertz;        // what the engine plays
  double knob;      // the stored knob position
  double paintedAt; // where the knob is drawn
  const char* label;
};

TEST_F(PitchTest, MoverTableOnBothDecks) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const PitchCase cases[] = {
      {44100, 44100, 42800, 42800, "0 %"},
      {46305, 46305, 45005, 45005, "-5 %"},
      {44100.5f, 44101, 42800.5, 42800.5, "0 %"},  // halves away from zero; the label from 44100.5
      {44102.25f, 44102, 42802.25, 42802.25, "-0.01 %"},  // the label from Y, not from the 44102 Hz played
      {43000, 43000, 41700, 41700, "2.49 %"},
      {33075, 33075, 31775, 31775, "25 %"},        // the lowest rate is in range
      {33074, 33075, 31775, 31982, "25 %"},        // below: 31774 + 1
      {32000, 33075, 30983, 31982, "25 %"},        // the track's top edge: the limit + 1
      {55124, 55124, 53823, 53823, "-25 %"},
      {56000, 55124, 53823, 54023, "-25 %"},
      {nan, 33075, 30983, 31982, "25 %"},          // no number: the lowest rate, never 0 Hz
  };
  LoadDeck(1);
  LoadDeck(2);
  for (int index : {0, 1}) {
    for (const PitchCase& c : cases) {
      SCOPED_TRACE(testing::Message() << "deck " << index + 1 << " Y " << c.y);
      PitchTo(index, c.y);
      EXPECT_EQ(Hz(index + 1), c.hertz);
      EXPECT_DOUBLE_EQ(index == 0 ? frm->iP1PitchY : frm->iP2PitchY, c.knob);
      EXPECT_NEAR(PaintedAt(frm->picPitch(index)), c.paintedAt, 215);  // within a pixel
      EXPECT_EQ(frm->lblPitch(index).Caption(), QString::fromLatin1(c.label));
    }
  }
  // Stepping one unit steps one hertz, and back into the range from its ends.
  PitchTo(0, 33075);
  PitchTo(0, float(frm->iP1PitchY + 1300 + 1));
  EXPECT_EQ(Hz(1), 33076);
  PitchTo(0, 55124);
  PitchTo(0, float(frm->iP1PitchY + 1300 - 1));
  EXPECT_EQ(Hz(1), 55122);
  // The other deck's rate never moved with deck 1's.
  EXPECT_EQ(Hz(2), 33075);
}

TEST_F(PitchTest, WithoutRedrawTheKnobStaysButRateAndLabelMove) {
  LoadDeck(1);
  PitchTo(0, 44100);
  const double before = PaintedAt(frm->picPitch(0));
  player::mixer::PitchMove(*frm, 0, 75, 46305, false);
  EXPECT_DOUBLE_EQ(PaintedAt(frm->picPitch(0)), before);
  EXPECT_EQ(Hz(1), 46305);
  EXPECT_DOUBLE_EQ(frm->iP1PitchY, 45005);
  EXPECT_EQ(frm->lblPitch(0).Caption(), "-5 %");
  // X is not read.
  for (float x : {0.0f, 35.0f, 75.0f}) {
    frm->picPitch(0).MouseMove(1, 0, x, 45000);
    EXPECT_EQ(Hz(1), 45000);
  }
}

TEST_F(PitchTest, LoopChannelFollowsAndHeadphonesTakeTheRateAlone) {
  LoadDeck(1);
  const QString song = frm->DeckP1.sFilename;
  const int streamB = Engine(1).Stream_Open(song, 0, 0, 0);
  modVariables::lngP1ChannelB = Engine(1).Stream_PlayEx(sound::FSOUND_FREE, streamB, 0, true);
  ASSERT_GT(modVariables::lngP1ChannelB, 0);
  PitchTo(0, 47000);
  EXPECT_EQ(Hz(1), 47000);
  EXPECT_EQ(Engine(1).GetFrequency(modVariables::lngP1ChannelB), 47000);

  const int hpStream = Engine(3).Stream_Open(song, 0, 0, 0);
  modVariables::lngHPChannel = Engine(3).Stream_PlayEx(sound::FSOUND_FREE, hpStream, 0, true);
  modVariables::bHPOnP1 = true;
  PitchTo(0, 41000);
  EXPECT_EQ(Engine(3).GetFrequency(modVariables::lngHPChannel), 41000);
  EXPECT_EQ(Hz(1), 47000);
  EXPECT_EQ(Engine(1).GetFrequency(modVariables::lngP1ChannelB), 47000);
  EXPECT_DOUBLE_EQ(frm->iP1PitchY, 39700);
  EXPECT_EQ(frm->lblPitch(0).Caption(), "7.03 %");
  modVariables::bHPOnP1 = false;
  Engine(1).Stream_Close(streamB);
  Engine(3).Stream_Close(hpStream);
  modVariables::lngP1ChannelB = modVariables::lngHPChannel = 0;
}

TEST_F(PitchTest, TrackAnswersTheLeftButtonOfRealPointerEvents) {
  LoadDeck(1);
  controls::PictureBox& track = frm->picPitch(0);
  // A press 56.6 px down the 116 px track is 44100 Hz; the pixel grid gives
  // the frequency under the pointer's pixel.
  const QPointF atPixel(20, 57);
  const int under = int(std::round(32000 + 57 * track.ScaleHeight() / track.height()));
  PitchTo(0, 50000);
  Press(track, atPixel);
  EXPECT_EQ(Hz(1), under);
  // A drag on past the bottom edge stops at the highest rate, past the top
  // at the lowest.
  Drag(track, {20, 200});
  EXPECT_EQ(Hz(1), 55124);
  Drag(track, {20, -80});
  EXPECT_EQ(Hz(1), 33075);
  Release(track, {20, -80});

  // Other buttons, a move without a button or with two: nothing moves.
  PitchTo(0, 44100);
  Press(track, {20, 10}, Qt::RightButton);
  Release(track, {20, 10}, Qt::RightButton);
  Press(track, {20, 10}, Qt::MiddleButton);
  Release(track, {20, 10}, Qt::MiddleButton);
  Drag(track, {20, 10}, Qt::NoButton);
  Drag(track, {20, 10}, Qt::LeftButton | Qt::RightButton);
  EXPECT_EQ(Hz(1), 44100);
  EXPECT_DOUBLE_EQ(frm->iP1PitchY, 42800);
}

TEST_F(PitchTest, EmptyDeckKeepsItsPitchAfterStartUp) {
  LoadDeck(1);
  ASSERT_TRUE(frm->DeckP2.sFilename.isEmpty());
  const double knob = frm->iP2PitchY;
  const QString label = frm->lblPitch(1).Caption();
  Press(frm->picPitch(1), {20, 10});
  PitchTo(1, 50000);
  EXPECT_DOUBLE_EQ(frm->iP2PitchY, knob);
  EXPECT_EQ(frm->lblPitch(1).Caption(), label);
  // During start-up the track works without a song.
  frm->bStartup = true;
  PitchTo(1, 50000);
  frm->bStartup = false;
  EXPECT_DOUBLE_EQ(frm->iP2PitchY, 48700);
}

struct PercentCase {
  double a, b, decimals;
  const char* text;
};

TEST(PercentText, TableOfChanges) {
  const PercentCase cases[] = {
      {44100, 44100, 2, "0 %"},    {44100, 45000, 2, "-2.04 %"}, {44100, 43000, 2, "2.49 %"},
      {44100, 33075, 2, "25 %"},   {44100, 55124, 2, "-25 %"},   {255, 0, 2, "100 %"},
      {255, 382, 2, "-49.8 %"},    {255, 510, 2, "-100 %"},      {255, 255, 2, "0 %"},
      {100, 97.875, 2, "2.12 %"},  // an exact half goes to the even neighbour
      {44100, 46305, 2, "-5 %"},    {1000, 1, 2.4, "99.9 %"},
  };
  for (const PercentCase& c : cases)
    EXPECT_EQ(player::mixer::CalcPercChange(c.a, c.b, c.decimals), QString::fromLatin1(c.text)) << c.a << " " << c.b;
  EXPECT_THROW(player::mixer::CalcPercChange(0, 1, 2), platform::VbError);
}

// The desktop's separator shows in the labels, and changes no number: the
// crossfader's law and the pitch compute their numbers, never read a text.
TEST_F(PitchTest, CommaLocaleShowsCommaAndChangesNoVolume) {
  LoadDeck(1);
  LoadDeck(2);
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  PitchTo(0, 45000);
  EXPECT_EQ(frm->lblPitch(0).Caption(), "-2,04 %");
  modVariables::iP1Fader = modVariables::iP2Fader = 255;
  CrossfadeTo(127.5f);  // -50 %
  EXPECT_FLOAT_EQ(frm->iCrossFadePercent, -50);
  EXPECT_EQ(Volume(1), 127);
  CrossfadeTo(1.3f);  // -0.51 %, a whole -1
  EXPECT_FLOAT_EQ(frm->iCrossFadePercent, -1);
  EXPECT_EQ(Volume(1), 252);
  QLocale::setDefault(QLocale::c());
}

}  // namespace
}  // namespace player_test
