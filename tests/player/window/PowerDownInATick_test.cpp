// A power-down and the fast tick's pump. Yes to Power Down, queued while the
// tick lets events run, powers down there and is the program's last act:
// the rest of that tick never runs. It used to go on over the closed
// engines once the lists were written: a paused deck's end-of-song step
// stopped the deck again ("Turn On Player 1 Controls"). The desktop's close,
// queued so, waits for the tick to finish its steps and powers down after.
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <QTimer>

#include "audio/Engines.h"
#include "frame/shutdown/modReboot.h"
#include "frame/startup/StartupVariables.h"
#include "frame/startup/frmLoading.h"
#include "platform/Timer.h"
#include "player/decks/Decks.h"
#include "player/panels/PanelSupport.h"
#include "player/support/PlayerFixture.h"
#include "player/window/Pause.h"
#include "player/window/TickGuard.h"

namespace player_test {
namespace {

class PowerDownInATickTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    modVariables::sSongINIPath = Profile(QStringLiteral("config/songs/"));
    QDir().mkpath(modVariables::sSongINIPath);
    ASSERT_TRUE(EnginesOnManualOutput());
    modReboot::setPowerOff([this] {
      ++powerOffs;
      return true;
    });
    frm = &Load();
    HoldTheTicks(*frm);
    // A song paused on deck 1: no deck plays, so nothing refuses the end.
    const QString song = CopyFixture(QStringLiteral("sound/deck.mp3"), TempFolder() + QStringLiteral("deck.mp3"));
    QFile::setPermissions(song, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, song, false));
    frm->lvwDJPlaylist().ListItems.Add(QStringLiteral("1")).setSubItems(6, song);
    // The power-down's thank-you pause comes once every list is written.
    player::setPause([this](int) { eventsWhenWritten = Events().size(); });
  }
  void TearDown() override {
    player::ticks::setStepRecorder(nullptr);
    modReboot::setPowerOff(nullptr);
    for (sound::SoundEngine* engine : Engines()) engine->Close();
    PlayerTest::TearDown();
  }
  static std::vector<sound::SoundEngine*> Engines() {
    return {&modFMod::Engine(), &modFMod2::Engine(), &modFMod3::Engine()};
  }

  // One fast tick, with what `post` queues delivered at its first pump;
  // whether the program ended inside it. Records the tick steps that ran
  // once the power-down had begun.
  bool Tick(const std::function<void()>& post) {
    player::ticks::setStepRecorder([this](const char* step) {
      if (frm->bPoweredDown) stepsAfter << QString::fromLatin1(step);
    });
    post();
    try {
      frm->TimerSpectrum.Tick();
    } catch (const platform::ProgramEnded&) {
      return true;
    }
    return false;
  }
  // The events logged after the lists were written.
  QStringList EventsAfter() {
    return eventsWhenWritten < 0 ? QStringList{"<never written>"} : Events().mid(eventsWhenWritten);
  }
  void PostClick(controls::PictureBox& button) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
      QCoreApplication::postEvent(
          &button, new QMouseEvent(type, Centre(button), button.mapToGlobal(Centre(button)), Qt::LeftButton,
                                   type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
  }

  player::frmPlayer* frm = nullptr;
  qsizetype eventsWhenWritten = -1;
  QStringList stepsAfter;
  int powerOffs = 0;
};

// Alt+F4 with no deck playing, as the window manager delivers it.
TEST_F(PowerDownInATickTest, TheDesktopsCloseInThePumpPowersDownOnceTheTickHasEnded) {
  EXPECT_FALSE(Tick([this] { QCoreApplication::postEvent(frm, new QCloseEvent); }));
  EXPECT_FALSE(frm->bPoweredDown);
  bool ended = false;
  for (int turn = 0; turn < 100 && !ended; ++turn) {
    try {
      QCoreApplication::processEvents();
    } catch (const platform::ProgramEnded&) {
      ended = true;
    }
  }
  EXPECT_TRUE(ended);
  EXPECT_TRUE(frm->bPoweredDown);
  EXPECT_EQ(dialogs.Asked().join(" | ").toStdString(), "EndProgram");
  EXPECT_TRUE(ProfileFile("playlists/djplaylist.vlm").contains("deck.mp3"));
  EXPECT_EQ(stepsAfter.join(' ').toStdString(), "");
  EXPECT_EQ(EventsAfter().join(" | ").toStdString(), "");
}

// Yes with "Shutdown PC?" ticked never goes back to the tick: it waits for
// the end, the countdown running there all the same, until Cancel (or the
// computer) ends the program.
TEST_F(PowerDownInATickTest, YesWithTheShutDownOfThePCWaitsForTheEndInThePump) {
  ClickButton(*frm, 6);
  frm->chkShutdownPC->setValue(controls::vbChecked);
  bool waited = false;
  QTimer inTheWait;
  QObject::connect(&inTheWait, &QTimer::timeout, [&] {
    auto* countdown = frm->findChild<platform::Timer*>(QStringLiteral("TimerShutDown"));
    if (!countdown) return;
    inTheWait.stop();
    waited = true;
    clock.Advance(5.5);
    countdown->Tick();
    EXPECT_EQ(powerOffs, 1);
    frame::frmLoading::Instance().cmdCancelShutdown_Click();
  });
  inTheWait.start(0);
  EXPECT_TRUE(Tick([&] { PostClick(Reachable(*frm, 102)); }));
  EXPECT_TRUE(waited);
  EXPECT_TRUE(frm->bPoweredDown);
  EXPECT_TRUE(ProfileFile("playlists/djplaylist.vlm").contains("deck.mp3"));
  EXPECT_EQ(stepsAfter.join(' ').toStdString(), "ShutDownCountdown");  // the wait's own
  EXPECT_EQ(EventsAfter().join(" | ").toStdString(), "");
}

}  // namespace
}  // namespace player_test
