// Power Down while music plays: the decks are started with their own Play
// buttons on real songs, and the Shutdown button is pressed with the mouse.
// A playing deck refuses the question with a blinking critical message and
// leaves the box as it stands; a paused or empty deck does not count. The
// window's close follows the same rule; an end signal does not.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <csignal>

#include "platform/EndSignals.h"
#include "platform/Events.h"
#include "player/decks/DeckTest.h"
#include "player/panels/PanelSupport.h"
#include "player/lifecycle/EndSignal.h"

namespace player_test {
namespace {

constexpr const char* kRefusal = "Stop playing music before you Power Down";

class PowerDownRefusalTest : public DeckTest {
 protected:
  controls::Label& PlayButton(int deck) { return deck == 1 ? frm->lblPlayer1Play(9) : frm->lblPlayer2Play(11); }
  // Loads a song into `deck` and, when asked, starts it with its Play button.
  void LoadDeck(int deck, bool play) {
    ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, deck == 1, Song("clicks.mp3", QString("d%1.mp3").arg(deck)),
                                                  false));
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    WaitDecoded(d.bytFile);
    if (play) Click(PlayButton(deck));
    ASSERT_EQ(Paused(deck, d.lngChannel), !play);
  }
  bool BoxShown() { return frm->picPLMenu()(101).Visible(); }
  int Refusals() {
    int n = 0;
    for (const auto& m : messages)
      if (m.Message == kRefusal) {
        EXPECT_EQ(m.Type, "Simple");
        EXPECT_EQ(m.SubType, "Crit");
        EXPECT_TRUE(m.Blink);
        ++n;
      }
    return n;
  }
};

TEST_F(PowerDownRefusalTest, EitherPlayingDeckRefusesTheQuestion) {
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    messages.clear();
    LoadDeck(deck, true);
    ClickButton(*frm, 6);
    EXPECT_FALSE(BoxShown());
    EXPECT_EQ(Refusals(), 1);
    Click(PlayButton(deck));  // paused again: the question opens
    ClickButton(*frm, 6);
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(Refusals(), 1);
    ClickButton(*frm, 6);
    EXPECT_FALSE(BoxShown());
  }
}

TEST_F(PowerDownRefusalTest, APausedDeckDoesNotHideTheOtherPlayingOne) {
  LoadDeck(1, false);
  LoadDeck(2, true);
  ClickButton(*frm, 6);
  EXPECT_FALSE(BoxShown());
  EXPECT_EQ(Refusals(), 1);
}

// The question is open when a deck starts: a second press gives the message
// and neither closes nor answers the question.
TEST_F(PowerDownRefusalTest, AQuestionOpenWhenADeckStartsStaysOpen) {
  LoadDeck(1, false);
  ClickButton(*frm, 6);
  ASSERT_TRUE(BoxShown());
  ASSERT_EQ(frm->lblPlaylistInfo()(12).Caption(), "shutdown");
  Click(PlayButton(1));
  ClickButton(*frm, 6);
  EXPECT_TRUE(BoxShown());
  EXPECT_TRUE(frm->picPLMenu()(10).Visible());
  EXPECT_EQ(frm->lblPlaylistInfo()(12).Caption(), "shutdown");
  EXPECT_EQ(Refusals(), 1);
  EXPECT_FALSE(frm->bPoweredDown);
}

// Alt+F4 or the title bar's close: the window system asks the window to
// close, and the window answers as the Shutdown button does.
TEST_F(PowerDownRefusalTest, TheWindowsCloseIsRefusedWhileADeckPlays) {
  frm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frm));
  LoadDeck(1, true);
  frm->windowHandle()->close();
  EXPECT_FALSE(frm->bPoweredDown);
  EXPECT_TRUE(frm->isVisible());
  EXPECT_EQ(Refusals(), 1);

  Click(PlayButton(1));  // paused: the close powers down, and the program ends
  EXPECT_THROW(frm->windowHandle()->close(), platform::ProgramEnded);
  EXPECT_TRUE(frm->bPoweredDown);
  EXPECT_EQ(Refusals(), 1);
}

// Logout does not wait for the DJ: the end signal powers down at once.
TEST_F(PowerDownRefusalTest, AnEndSignalPowersDownWhileADeckPlays) {
  LoadDeck(2, true);
  platform::EndSignals endSignals([&] { player::OnEndSignal(*frm); });
  ASSERT_EQ(::raise(SIGTERM), 0);
  QElapsedTimer waited;
  waited.start();
  EXPECT_THROW(
      {
        while (waited.elapsed() < 10000) QCoreApplication::processEvents();
      },
      platform::ProgramEnded);
  EXPECT_TRUE(frm->bPoweredDown);
  EXPECT_EQ(Refusals(), 0);
}

}  // namespace
}  // namespace player_test
