// The clock, the deck titles, the progress bars and the list scroll bar.
#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QLocale>
#include <QProcess>

#include "DisplayTest.h"
#include "audio/SoundState.h"
#include "player/displays/ClockDisplay.h"
#include "player/displays/TitleScroller.h"
#include "player/window/Knobs.h"

namespace player_test {
namespace {

using namespace modVariables;

class DisplaysTest : public DisplayTest {
 protected:
  void TearDown() override {
    QLocale::setDefault(QLocale::system());
    DisplayTest::TearDown();
  }
  QString Clock() {
    QString text;
    for (int i : {0, 1, 3, 4, 6, 7}) {
      text += QChar('0' + DigitOf(Window().picClockDigits(i)));
      if (i == 1 || i == 4) text += ':';
    }
    return text;
  }
  int Sign() { return Window().picClockDigits(8).Picture().Number(); }
  // The clock after a tick at `time` on 14 December 2026, a Monday.
  void TickAt(QTime time) {
    clock.SetNow(QDateTime(QDate(2026, 12, 14), time));
    Window().TimerMP3s_Timer();
  }
};

// The form of the hours is the locale's: a desktop in the United States
// counts them to 12 with AM and PM, one in Germany to 24.
TEST_F(DisplaysTest, ClockInTwelveAndTwentyFourHours) {
  const QLocale us("en_US"), germany("de_DE");
  const struct {
    QTime time;
    const QLocale& locale;
    const char* shown;
    int sign;
  } cases[] = {{QTime(21, 5, 7), us, "09:05:07", 30},      {QTime(21, 5, 7), germany, "21:05:07", 12},
               {QTime(0, 0, 0), us, "12:00:00", 29},       {QTime(0, 0, 0), germany, "00:00:00", 12},
               {QTime(12, 30, 59), us, "12:30:59", 30},    {QTime(9, 5, 7), us, "09:05:07", 29}};
  for (const auto& c : cases) {
    QLocale::setDefault(c.locale);
    TickAt(c.time);
    EXPECT_EQ(Clock(), QString::fromLatin1(c.shown))
        << c.time.toString().toStdString() << " " << c.locale.name().toStdString();
    EXPECT_EQ(Sign(), c.sign);
  }
  EXPECT_EQ(Window().lblPlaylistInfo()(0).Caption(), "Monday");
  // The weekday changes on the first tick of the new day.
  QLocale::setDefault(us);
  TickAt(QTime(23, 59, 59));
  clock.Advance(1);
  Window().TimerMP3s_Timer();
  EXPECT_EQ(Window().lblPlaylistInfo()(0).Caption(), "Tuesday");
  EXPECT_EQ(Clock(), "12:00:00");
  EXPECT_EQ(Sign(), 29);
}

// In every locale the clock counts the hours as the locale writes 13:05:07:
// as 1 o'clock with the PM sign, or as 13 o'clock with no sign.
TEST_F(DisplaysTest, EveryLocaleShowsTheHoursAsItWritesThem) {
  int twelve = 0, twentyFour = 0;
  const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
  for (const QLocale& locale : locales) {
    const QString written = locale.toString(QTime(13, 5, 7), QLocale::LongFormat);
    const bool thirteen = written.contains(locale.toString(13));
    (thirteen ? twentyFour : twelve)++;
    QLocale::setDefault(locale);
    TickAt(QTime(13, 5, 7));
    EXPECT_EQ(Clock(), thirteen ? "13:05:07" : "01:05:07")
        << locale.name().toStdString() << ": " << written.toStdString();
    EXPECT_EQ(Sign(), thirteen ? 12 : 30) << locale.name().toStdString();
  }
  EXPECT_GT(twelve, 50);
  EXPECT_GT(twentyFour, 50);
}

// The desktop's own locale, as the player finds it when it starts: this
// test program run again with the locale in its environment.
TEST_F(DisplaysTest, ClockOfTheDesktopsLocale) {
  const QString expected = qEnvironmentVariable("VELMORA_CLOCK_SHOWS");
  if (expected.isEmpty()) GTEST_SKIP() << "run by TheClockFollowsTheDesktopsLocale";
  TickAt(QTime(21, 5, 7));
  EXPECT_EQ(Clock() + (Sign() == 30 ? " PM" : Sign() == 29 ? " AM" : ""), expected);
}

TEST_F(DisplaysTest, TheClockFollowsTheDesktopsLocale) {
  const QString program = QFile::symLinkTarget("/proc/self/exe");
  for (auto [locale, shows] : {std::pair{"en_US.UTF-8", "09:05:07 PM"}, {"de_DE.UTF-8", "21:05:07"}}) {
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("LC_ALL");
    env.insert("LANG", locale);
    env.insert("LC_TIME", locale);
    env.insert("VELMORA_CLOCK_SHOWS", shows);
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program, {"--gtest_filter=DisplaysTest.ClockOfTheDesktopsLocale"});
    ASSERT_TRUE(run.waitForFinished(120000)) << locale;
    const QByteArray output = run.readAll();
    EXPECT_EQ(run.exitCode(), 0) << locale << "\n" << output.toStdString();
    EXPECT_TRUE(output.contains("[       OK ] DisplaysTest.ClockOfTheDesktopsLocale")) << locale;
  }
}

TEST_F(DisplaysTest, TitlesScrollAndWrap) {
  player::frmPlayer& frm = Window();
  // Both decks empty: nothing moves.
  const double empty = frm.picP2TitleScroll(3).Left();
  for (int i = 0; i < 5; ++i) frm.TimerScrollTitles_Timer();
  EXPECT_DOUBLE_EQ(frm.picP2TitleScroll(3).Left(), empty);
  EXPECT_DOUBLE_EQ(frm.picP1TitleScroll(0).Left(), 0);

  ShowTitle(1, QStringLiteral("Night Drive    -    Blue Dance    -    House"));
  auto& f = frm.picP1TitleScroll(0);
  auto& s = frm.picP1TitleScroll(1);
  const double w = f.Width();
  frm.TimerScrollTitles_Timer();
  EXPECT_DOUBLE_EQ(f.Left(), -10);
  EXPECT_DOUBLE_EQ(s.Left(), w + 340);
  EXPECT_EQ(frm.lblPlayerTitle(1).Top(), frm.lblPlayerTitle(0).Top());
  // A copy exactly its width out is wrapped behind the other and moved.
  f.setLeft(-w);
  frm.TimerScrollTitles_Timer();
  EXPECT_DOUBLE_EQ(f.Left(), s.Width() + 640);
  // Five twips short of out: moved past, wrapped on the next tick.
  s.setLeft(-s.Width() + 5);
  frm.TimerScrollTitles_Timer();
  EXPECT_DOUBLE_EQ(s.Left(), -s.Width() - 5);
  frm.TimerScrollTitles_Timer();
  EXPECT_DOUBLE_EQ(s.Left(), f.Width() + 640);
  // Emptied: it stands.
  frm.lblPlayerTitle(0).setCaption(player::displays::kDragSongHere);
  const double at = f.Left();
  frm.TimerScrollTitles_Timer();
  EXPECT_DOUBLE_EQ(f.Left(), at);
}

// A fresh window: each deck's strip shows the drop hint in white
// Trebuchet MS 12 bold on black, the second copy two blanks further in,
// whole, through a strip 144 pixels wide.
TEST_F(DisplaysTest, EmptyDecksShowTheDropHintInTheirTitleStrips) {
  player::frmPlayer& frm = Window();
  for (int deck : {1, 2}) {
    const int first = deck == 1 ? 0 : 2;
    SCOPED_TRACE(deck);
    EXPECT_EQ(frm.picPlayerStatus(deck - 1).width(), 144);
    EXPECT_EQ(frm.lblPlayerTitle(first).Caption(), QStringLiteral("  Drag Song Here"));
    EXPECT_EQ(frm.lblPlayerTitle(first + 1).Caption(), QStringLiteral("    Drag Song Here"));
    for (int k : {first, first + 1}) {
      const controls::Label& title = frm.lblPlayerTitle(k);
      const controls::PictureBox& box = deck == 1 ? frm.picP1TitleScroll(k) : frm.picP2TitleScroll(k);
      EXPECT_EQ(title.FontName(), QStringLiteral("Trebuchet MS"));
      EXPECT_TRUE(title.FontBold());
      EXPECT_EQ(title.FontSize(), 12);
      EXPECT_EQ(title.ForeColor(), 0xFFFFFF);
      EXPECT_EQ(box.BackColor(), 0);
      // The hint stands still in view, so it must show whole in its box.
      if (k == first) {
        EXPECT_LE(QFontMetrics(title.font()).horizontalAdvance(title.Caption()), box.width());
      }
    }
  }
}

TEST_F(DisplaysTest, ProgressBarsFillWithTheSongAndSpanALoop) {
  player::frmPlayer& frm = Window();
  frm.show();
  const int stream = PutSong(1);
  const int length = modFMod::Engine().Stream_GetLengthMs(stream);
  modFMod::Engine().Stream_SetTime(stream, length / 2);
  frm.TimerScrollTitles_Timer();
  QImage bar = frm.picSongProgress(0).Snapshot();
  const QColor blue(0, 0, 255), cyan(128, 255, 255);
  EXPECT_EQ(bar.pixelColor(bar.width() / 4, bar.height() / 2), blue);
  EXPECT_EQ(bar.pixelColor(bar.width() * 3 / 4, bar.height() / 2), cyan);

  // A loop from 200 to 1000 ms at 900 ms: seven eighths.
  frm.DeckP1.Loop = true;
  frm.DeckP1.LoopStart = 200;
  frm.DeckP1.LoopStop = 1000;
  modFMod::Engine().Stream_SetTime(stream, 900);
  frm.TimerScrollTitles_Timer();
  bar = frm.picSongProgress(0).Snapshot();
  EXPECT_EQ(bar.pixelColor(bar.width() * 13 / 16, bar.height() / 2), blue);
  EXPECT_EQ(bar.pixelColor(bar.width() * 15 / 16, bar.height() / 2), cyan);
  // A loop whose start equals its stop: all light cyan.
  frm.DeckP1.LoopStop = 200;
  frm.TimerScrollTitles_Timer();
  bar = frm.picSongProgress(0).Snapshot();
  EXPECT_EQ(bar.pixelColor(1, bar.height() / 2), cyan);
}

// The marker of the list scroll bar at the selected row's place.
TEST_F(DisplaysTest, ScrollBarMarkerFollowsTheSelectedRow) {
  player::frmPlayer& frm = Window();
  controls::ListView& list = *frm.Playlists().GetVisibleList();
  auto fill = [&](int rows) {
    list.ListItems.Clear();
    for (int i = 1; i <= rows; ++i) list.ListItems.Add(QString::number(i));
  };
  const struct {
    int rows, row;
    double y;
  } cases[] = {{300, 1, 0}, {300, 150, 500}, {3, 2, 670}, {300, 299, 995}, {300, 300, 995}, {1, 1, 995}};
  for (const auto& c : cases) {
    fill(c.rows);
    list.setSelectedItem(list.ListItems(c.row));
    frm.Form_Paint();
    controls::PictureBox* marker = player::PaintedKnob(frm.picMainPLScroll(1));
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->Top(), c.y * frm.picMainPLScroll(1).Height() / 1000, 0.01) << c.rows << "/" << c.row;
  }
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

// Two songs playing: the running digits, the meters and the scrolling
// titles as the DJ sees them. With VELMORA_SHOT set the window is saved
// there as a PNG, to look at.
TEST_F(DisplaysTest, TwoDecksPlayingOnTheWindow) {
  player::frmPlayer& frm = Window();
  frm.show();
  clock.SetNow(QDateTime(QDate(2026, 12, 14), QTime(21, 5, 7)));
  PutSong(1, QStringLiteral("sound/bass.mp3"));
  PutSong(2, QStringLiteral("sound/clicks.mp3"));
  ShowTitle(1, QStringLiteral("Bass Pulse    -    Test Tones    -    Electronic"));
  ShowTitle(2, QStringLiteral("Clicks    -    Metronome    -    House"));
  frm.ChangeBMPDigits(1, QStringLiteral("128"));
  frm.ChangeBMPDigits(2, QStringLiteral("95.34"));
  // The bass lifts deck 1's meter again and again once the idle bar has
  // fallen (34 ticks at the step of 2).
  int lifted = 0;
  for (int ms = 0; ms < 1200; ms += 16) {
    Render(16);
    const int before = frm.DeckP1.iMeterLevel;
    frm.TimerSpectrum_Timer();
    if (ms >= 40 * 16 && frm.DeckP1.iMeterLevel > before) ++lifted;
    if (ms % 32 == 0) frm.TimerScrollTitles_Timer();
  }
  EXPECT_GE(lifted, 2);
  frm.TimerMP3s_Timer();
  clock.Advance(1);
  frm.TimerOneSecond_Timer();
  QCoreApplication::processEvents();
  const QImage shot = frm.grab().toImage();
  ASSERT_FALSE(shot.isNull());
  EXPECT_NE(Shown(player::displays::DeckElapsed(frm, 1)), "00:00.0");
  EXPECT_LT(frm.picP1TitleScroll(0).Left(), 0);
  if (const QByteArray path = qgetenv("VELMORA_SHOT"); !path.isEmpty()) shot.save(QString::fromLocal8Bit(path));
}

}  // namespace
}  // namespace player_test
