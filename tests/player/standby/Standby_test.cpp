// The stand-by window as the DJ uses it: opened with the Standby button,
// its copies of the decks' titles and digits, its caption scroll, the hold
// of the ticker, the logo while the ticker is idle, and the arrow back.
// With VELMORA_SHOT set the window (and the question box) are saved there
// as PNGs, to look at.
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QCursor>
#include <QMouseEvent>
#include <QTest>

#include "audio/Engines.h"
#include "audio/SoundState.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmDisplayBack.h"
#include "player/decks/Decks.h"
#include "player/panels/PanelSupport.h"
#include "player/standby/frmStandby.h"
#include "player/support/PlayerFixture.h"
#include "player/ticker/TickerDisplay.h"
#include "player/ticker/TickerSupport.h"

namespace player_test {
namespace {

class StandbyTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    frm = &Load();
    frm->show();
    sb = &player::standby::frmStandby::Instance();
  }
  void Title(int deck, const QString& text) {
    const int first = deck == 1 ? 0 : 2;
    frm->lblPlayerTitle(first).setCaption(text);
    frm->lblPlayerTitle(first + 1).setCaption(text);
  }
  static void Mouse(QWidget& widget, QEvent::Type type, Qt::MouseButton button) {
    QMouseEvent event(type, QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)), button,
                      type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
  }
  void Shot(QWidget& w, const char* suffix) {
    const QByteArray path = qgetenv("VELMORA_SHOT");
    if (path.isEmpty()) return;
    QString file = QString::fromLocal8Bit(path);
    file.insert(file.lastIndexOf('.') < 0 ? file.size() : file.lastIndexOf('.'), suffix);
    w.grab().save(file);
  }

  player::frmPlayer* frm = nullptr;
  player::standby::frmStandby* sb = nullptr;
};

TEST_F(StandbyTest, TheButtonShowsItInPlaceOfTheMainWindowAndTheArrowBringsItBack) {
  EXPECT_FALSE(sb->isVisible());
  EXPECT_EQ(sb->windowTitle(), "Stand By...");
  EXPECT_EQ(sb->picMessageHolder->Picture(), sb->imgImages.ListImages(1).Picture);
  ClickButton(*frm, 7);
  EXPECT_TRUE(sb->isVisible());
  EXPECT_FALSE(frm->isVisible());
  EXPECT_FALSE(frame::frmDisplayBack::Instance().isVisible());
  Mouse(sb->Label1(3), QEvent::MouseButtonPress, Qt::LeftButton);  // a decimal point: nothing
  Mouse(sb->Label1(3), QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_TRUE(sb->isVisible());
  Mouse(sb->Label1(5), QEvent::MouseButtonPress, Qt::LeftButton);
  Mouse(sb->Label1(5), QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_FALSE(sb->isVisible());
  EXPECT_TRUE(frm->isVisible());
  EXPECT_TRUE(frame::frmDisplayBack::Instance().isVisible());
}

TEST_F(StandbyTest, ItCopiesTheDecksTitlesAndDigitsAndRunsItsOwnMarquee) {
  ClickButton(*frm, 7);
  sb->TimerChange_Timer();
  EXPECT_EQ(sb->lblPlayerTitle(0).Caption(), "  No Song Loaded");  // the main deck is empty
  EXPECT_EQ(sb->picP1TitleScroll(0).Left(), 30);
  const pictures::Picture seven = frm->imgTimerPics.ListImages(8).Picture;
  for (int i : {0, 5, 13, 23}) frm->picDigit(i).setPicture(seven);
  const pictures::Picture separator = sb->picDigit(2).Picture();
  frm->picDigit(2).setPicture(seven);
  Title(1, "Bass Pulse - Test Tones");
  frm->picP1TitleScroll(0).setLeft(-200);
  frm->picP1TitleScroll(1).setLeft(2500);
  sb->TimerChange_Timer();
  for (int i : {0, 5, 13, 23}) EXPECT_EQ(sb->picDigit(i).Picture(), seven) << i;
  EXPECT_EQ(sb->picDigit(2).Picture(), separator);
  EXPECT_EQ(sb->lblPlayerTitle(0).Caption(), "Bass Pulse - Test Tones");
  EXPECT_EQ(sb->lblPlayerTitle(1).Caption(), "Bass Pulse - Test Tones");
  EXPECT_EQ(sb->sP1Title, "Bass Pulse - Test Tones    -    ");
  EXPECT_EQ(sb->iScrollIndex, 1);
  EXPECT_EQ(sb->picP1TitleScroll(0).Left(), -210);
  EXPECT_EQ(sb->picP1TitleScroll(1).Left(), 2490);
  EXPECT_EQ(sb->lblPlayerTitle(1).Top(), sb->lblPlayerTitle(0).Top());
  // Unchanged titles are not copied again: the marquee goes its own way.
  frm->picP1TitleScroll(0).setLeft(0);
  sb->TimerChange_Timer();
  EXPECT_EQ(sb->picP1TitleScroll(0).Left(), -220);
  // A box past the left edge comes back behind the other.
  sb->picP1TitleScroll(0).setLeft(-sb->picP1TitleScroll(0).Width());
  sb->TimerChange_Timer();
  EXPECT_EQ(sb->picP1TitleScroll(0).Left(), sb->picP1TitleScroll(1).Width() + 640);
  // An emptied main deck leaves the last title scrolling; deck 2 copies on its own.
  Title(1, "  Drag Song Here");
  Title(2, "Deck Two");
  sb->TimerChange_Timer();
  EXPECT_EQ(sb->lblPlayerTitle(0).Caption(), "Bass Pulse - Test Tones");
  EXPECT_EQ(sb->lblPlayerTitle(2).Caption(), "Deck Two");
  EXPECT_EQ(sb->sP2Title, "Deck Two    -    ");
  Shot(*sb, "-standby");
}

// Left alone for several passes, each deck's two copies of its title keep
// coming back behind each other: neither runs off to the left for good.
TEST_F(StandbyTest, EachMarqueeKeepsWrappingPassAfterPass) {
  Title(1, "Bass Pulse - Test Tones");
  Title(2, "Deck Two");
  ClickButton(*frm, 7);
  sb->TimerChange_Timer();
  for (auto* boxes : {&sb->picP1TitleScroll, &sb->picP2TitleScroll}) {
    const int first = boxes == &sb->picP1TitleScroll ? 0 : 2;
    controls::PictureBox& one = (*boxes)(first);
    controls::PictureBox& two = (*boxes)(first + 1);
    const double pass = (one.Width() + two.Width() + 1300) / 10;
    int wraps[2] = {0, 0};
    double last[2] = {one.Left(), two.Left()};
    for (int tick = 0; tick < 4 * pass; ++tick) {
      sb->TimerChange_Timer();
      SCOPED_TRACE(testing::Message() << "deck " << first / 2 + 1 << " tick " << tick);
      int box = 0;
      for (controls::PictureBox* b : {&one, &two}) {
        ASSERT_GE(b->Left(), -b->Width() - 10) << "box " << box + 1;
        if (b->Left() > last[box]) ++wraps[box];
        last[box] = b->Left();
        ++box;
      }
    }
    EXPECT_GE(wraps[0], 2);
    EXPECT_GE(wraps[1], 2);
  }
}

// The caption scroll turns the title round one character a tick while one
// deck alone plays; "Stand By..." when both or neither do.
TEST_F(StandbyTest, TheCaptionScrollsThePlayingDecksTitle) {
  ASSERT_TRUE(EnginesOnManualOutput());
  modVariables::sSongINIPath = Profile(QStringLiteral("config/songs/"));
  QDir().mkpath(modVariables::sSongINIPath);
  QDir().mkpath(TempFolder());
  const QString song = TempFolder() + "deck.mp3";
  ASSERT_TRUE(QFile::copy(Fixture("sound/deck.mp3"), song));
  QFile::setPermissions(song, QFile::ReadOwner | QFile::WriteOwner);
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, song, false));
  ClickButton(*frm, 7);
  sb->TimerScroll_Timer();  // loaded but paused: neither deck plays
  EXPECT_EQ(sb->windowTitle(), "Stand By...");
  EXPECT_EQ(sb->TimerScroll.Interval(), 200);
  Title(1, "ABC");
  sb->TimerChange_Timer();
  ASSERT_EQ(sb->sP1Title, "ABC    -    ");
  ASSERT_TRUE(modFMod::Engine().SetPaused(modVariables::lngP1Channel, false));
  QStringList captions;
  for (int tick = 0; tick < 13; ++tick) {
    sb->TimerScroll_Timer();
    captions << sb->windowTitle();
  }
  EXPECT_EQ(captions.value(0), "ABC    -    A");
  EXPECT_EQ(captions.value(1), "BC    -    AB");
  EXPECT_EQ(captions.value(11), " ABC    -    ");
  EXPECT_EQ(captions.value(12), "ABC    -    A");
  // A shorter title while the index stands past its end starts again at 1.
  sb->iScrollIndex = 12;
  Title(1, "Z");
  sb->TimerChange_Timer();
  sb->iScrollIndex = 12;
  sb->TimerScroll_Timer();
  EXPECT_EQ(sb->windowTitle(), "Z    -    Z");
  // Just one past its end the scroll goes on from there: the whole title.
  sb->iScrollIndex = 11;
  sb->sScrollingTitle = "ABC    -    A";  // the longer title's last caption
  sb->TimerScroll_Timer();
  EXPECT_EQ(sb->windowTitle(), "Z    -    ");
  EXPECT_EQ(sb->iScrollIndex, 12);
  for (sound::SoundEngine* engine : {&modFMod::Engine(), &modFMod2::Engine(), &modFMod3::Engine()}) engine->Close();
}

TEST_F(StandbyTest, TheMessageMirrorsTheTickerAndTheLeftButtonHoldsIt) {
  ClickButton(*frm, 7);
  player::ticker::AddNewMessage(*frm, Simple("Stop playing music before you Power Down", 1));
  EXPECT_EQ(sb->lblMessage->Caption(), "Stop playing music before you Power Down");
  EXPECT_EQ(sb->lblMessage->ForeColor(), 255);
  EXPECT_TRUE(sb->picMessage->isVisibleTo(sb->picMessageHolder));
  EXPECT_TRUE(sb->picMessageHolder->Picture().List().isEmpty());
  const double top = sb->picMessage->Top();
  Mouse(*sb->lblMessage, QEvent::MouseButtonPress, Qt::RightButton);
  EXPECT_FALSE(frm->bPauseMessage);
  Mouse(*sb->lblMessage, QEvent::MouseButtonPress, Qt::LeftButton);
  EXPECT_TRUE(frm->bPauseMessage);
  player::ticker::TimerMessages_Timer(*frm);
  EXPECT_EQ(sb->picMessage->Top(), top);
  Mouse(*sb->lblMessage, QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_FALSE(frm->bPauseMessage);
  player::ticker::TimerMessages_Timer(*frm);
  EXPECT_EQ(sb->picMessage->Top(), top - 10);
  for (int i = 0; i < 20; ++i) player::ticker::TimerMessages_Timer(*frm);
  Shot(*sb, "-standby-message");
  TicksToEnd(*frm);
  EXPECT_EQ(sb->picMessageHolder->Picture(), sb->imgImages.ListImages(1).Picture);
  EXPECT_FALSE(sb->picMessage->isVisibleTo(sb->picMessageHolder));
  EXPECT_EQ(sb->lblMessage->ForeColor(), 65535);
}

TEST_F(StandbyTest, TheQuestionBoxAsTheDjSeesIt) {
  ClickButton(*frm, 6);
  QCoreApplication::processEvents();
  Shot(*frm, "-question");
  ASSERT_TRUE(frm->picPLMenu()(101).Visible());
  EXPECT_EQ(frm->picPLMenu()(101).Picture().Number(), 1);
}

// The captions stand where the window's design puts them (twips within
// their parents, 15 to a pixel); the message is the ticker's to place. The
// only departure is the one the stand-in
// fonts force: the Elapsed and Remaining captions are wider, each over its
// designed place, inside its time display and clear of its divider.
TEST_F(StandbyTest, CaptionsStandAtTheirDesignPlaces) {
  struct Place {
    const char* name;
    controls::Label* caption;
    QWidget* parent;
    double left, top, width, height;
  };
  const Place places[] = {
      {"Label2", sb->Label2, sb, 60, 60, 5895, 300},
      {"Label1(5)", &sb->Label1(5), sb, 2535, 1305, 945, 375},
      {"Label1(1)", &sb->Label1(1), &sb->picPlayerTimes(0), 2550, 240, 90, 270},
      {"Label1(2)", &sb->Label1(2), &sb->picPlayerTimes(0), 1065, 240, 90, 270},
      {"Label1(3)", &sb->Label1(3), &sb->picPlayerTimes(1), 2550, 255, 90, 270},
      {"Label1(4)", &sb->Label1(4), &sb->picPlayerTimes(1), 1065, 255, 90, 270},
      {"lblPlayerTitle(0)", &sb->lblPlayerTitle(0), &sb->picP1TitleScroll(0), -45, -15, 2235, 315},
      {"lblPlayerTitle(1)", &sb->lblPlayerTitle(1), &sb->picP1TitleScroll(1), 15, 0, 2100, 315},
      {"lblPlayerTitle(2)", &sb->lblPlayerTitle(2), &sb->picP2TitleScroll(2), 15, -45, 2115, 315},
      {"lblPlayerTitle(3)", &sb->lblPlayerTitle(3), &sb->picP2TitleScroll(3), 0, -15, 2100, 315},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(p.caption->parentWidget(), p.parent);
    const auto place = [](double left, double top, double width, double height) {
      return QStringLiteral("%1,%2 %3x%4").arg(left).arg(top).arg(width).arg(height);
    };
    EXPECT_EQ(place(p.caption->Left(), p.caption->Top(), p.caption->Width(), p.caption->Height()),
              place(p.left, p.top, p.width, p.height));
  }
  // The decimal points are in the desktop's highlight-text colour.
  for (int point = 1; point <= 4; ++point)
    EXPECT_EQ(controls::ToQColor(sb->Label1(point).ForeColor()), QColor(Qt::white)) << point;

  struct Title {
    int index, deck;
    const char* text;
    double left, width;  // as designed; top 0, height 240
  };
  const Title titles[] = {{0, 0, "Elapsed", 390, 600}, {1, 0, "Remaining", 1845, 750},
                          {2, 1, "Remaining", 1860, 750}, {3, 1, "Elapsed", 390, 600}};
  for (const Title& t : titles) {
    SCOPED_TRACE(t.index);
    controls::Label& caption = sb->lblTimerTitles(t.index);
    controls::PictureBox& display = sb->picPlayerTimes(t.deck);
    ASSERT_EQ(caption.parentWidget(), &display);
    EXPECT_EQ(caption.Caption(), QString::fromLatin1(t.text));
    EXPECT_EQ(caption.Top(), 0);
    EXPECT_EQ(caption.Height(), 240);
    EXPECT_LE(caption.Left(), t.left);
    EXPECT_GE(caption.Left() + caption.Width(), t.left + t.width);
    EXPECT_LE(caption.Left() + caption.Width(), display.Width());
    const bool elapsed = t.left < 1425;
    EXPECT_TRUE(elapsed ? caption.Left() + caption.Width() <= 1425 : caption.Left() >= 1440) << "clear of the divider";
    EXPECT_GE(caption.width(), QFontMetrics(caption.font()).horizontalAdvance(caption.Caption()));
  }
}

}  // namespace
}  // namespace player_test

namespace player_test {
namespace {

// Pressed on the top strip, the window follows the pointer on each move
// while the button is held, keeping the offset it had at the press; the
// press itself returns at once (no loop waits for the release). The release
// ends the drag, and so does a move with no button held, for a release that
// went to another window. A press elsewhere (the message) moves nothing.
TEST_F(StandbyTest, TheTopStripDragsTheWindowWhileItsButtonIsHeld) {
  ClickButton(*frm, 7);
  controls::Label& strip = *sb->Label2;
  auto moveTo = [&](QPoint pointer, Qt::MouseButtons held) {
    QCursor::setPos(pointer);
    const QPointF at = strip.mapFromGlobal(QPointF(pointer));
    QMouseEvent move(QEvent::MouseMove, at, QPointF(pointer), Qt::NoButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&strip, &move);
  };
  sb->move(100, 80);
  const QPoint start = sb->pos();
  QCursor::setPos(QPoint(400, 300));
  Mouse(strip, QEvent::MouseButtonPress, Qt::RightButton);
  moveTo({430, 320}, Qt::RightButton);
  EXPECT_EQ(sb->pos(), start + QPoint(30, 20));
  moveTo({390, 250}, Qt::RightButton);
  EXPECT_EQ(sb->pos(), start + QPoint(-10, -50));
  Mouse(strip, QEvent::MouseButtonRelease, Qt::RightButton);
  moveTo({500, 500}, Qt::LeftButton);
  EXPECT_EQ(sb->pos(), start + QPoint(-10, -50)) << "released: the window stays";

  // The release is lost: the first move without a button lets the window go.
  const QPoint dropped = sb->pos();
  Mouse(strip, QEvent::MouseButtonPress, Qt::LeftButton);
  moveTo({520, 510}, Qt::NoButton);
  moveTo({600, 600}, Qt::LeftButton);
  EXPECT_EQ(sb->pos(), dropped);

  QCursor::setPos(QPoint(200, 200));
  Mouse(*sb->lblMessage, QEvent::MouseButtonPress, Qt::LeftButton);
  moveTo({250, 250}, Qt::LeftButton);
  Mouse(*sb->lblMessage, QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_EQ(sb->pos(), dropped);
}

}  // namespace
}  // namespace player_test
