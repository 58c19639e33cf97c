// An end signal while a counted play spreads the song's new cells over its
// rows: the power-down waits for the play's last step, so the play reaches
// Most Played as well as the song's settings and the day's log. Run inside
// the spreading's pump, the power-down wrote the lists without the play and
// ended the program before Most Played was ever counted.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <functional>

#include "platform/EndSignals.h"
#include "player/lifecycle/EndSignal.h"
#include "player/stats/StatsTest.h"

namespace player_test {
namespace {

using EndSignalTest = StatsTest;

TEST_F(EndSignalTest, APlayCutShortByAnEndSignalReachesMostPlayed) {
  const QString song = Song("deck.mp3");
  // The song in a few hundred rows, so that its spreading lets events run
  // many times.
  for (controls::ListView* list : {&frm->lvwFull(), &frm->lvwDJPlaylist(), &frm->lvwAutoDJList(), &frm->lvwRequests()})
    for (int i = 0; i < 100; ++i) AppendRow(*list, {"0.0", "Night Drive", "Velmora Test", "00:03.1", "House", song});
  platform::EndSignals endSignals([this] { player::OnEndSignal(*frm); });
  // The signal comes once the spreading has reached the Requests; a screen
  // frame passes between two of its pumps.
  bool signalled = false, watching = true;
  QObject receiver;
  std::function<void()> look = [&] {
    if (!watching) return;
    clock.Advance(0.02);
    if (!signalled && frm->lvwRequests().ListItems(1).ForeColor() == controls::vbRed)
      signalled = ::raise(SIGTERM) == 0;
    QMetaObject::invokeMethod(&receiver, look, Qt::QueuedConnection);
  };
  QMetaObject::invokeMethod(&receiver, look, Qt::QueuedConnection);
  Count(1, song);
  watching = false;
  ASSERT_TRUE(signalled);
  EXPECT_FALSE(frm->bPoweredDown);

  // Back in the program's event loop the power-down runs, and the program ends.
  bool ended = false;
  QElapsedTimer waited;
  waited.start();
  try {
    while (waited.elapsed() < 5000) QCoreApplication::processEvents();
  } catch (const platform::ProgramEnded& end) {
    ended = end.exitCode == 0;
  }
  ASSERT_TRUE(ended);
  ASSERT_TRUE(frm->bPoweredDown);
  EXPECT_EQ(SongKey(song, "NUMPLAYS"), "1");
  EXPECT_TRUE(Text("config/dailyplays/12-13-2026/todaysplays.log").contains(song));
  const QString mostPlayed = Text("playlists/mostplayed.vlm");
  EXPECT_TRUE(mostPlayed.contains("\t1\t") && mostPlayed.contains(song)) << mostPlayed.toStdString();
}

}  // namespace
}  // namespace player_test
