/*
 * Checks platform::Timer's tick rules: an interval of zero or less never counts, positive
 * intervals under 16 ms run at 16 ms, disabling zeroes the effective interval, and each
 * setEnabled(true) restarts the countdown. Tick is checked for re-entry and for
 * platform::TickHold. The wall-clock tests pump platform::DoEvents inside QElapsedTimer loops, so
 * handlers only fire during those loops.
 */
#include <algorithm>
#include <QCoreApplication>
#include <QElapsedTimer>

#include "platform/Events.h"
#include "platform/Timer.h"
#include "support/VelmoraTest.h"

namespace {

using platform::Timer;

class TimerTest : public testing_support::VelmoraTest {};

// Enabled with interval 0, IsCounting is false, and 60 ms of pumped events give no tick.
TEST_F(TimerTest, IntervalZeroNeverCounts) {
  Timer t;
  int ticks = 0;
  t.setHandler([&] { ++ticks; });
  t.setInterval(0);
  t.setEnabled(true);
  EXPECT_FALSE(t.IsCounting());
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 60) platform::DoEvents();
  EXPECT_EQ(ticks, 0);
}

// setEnabled is never called, yet a tick is expected within 2 s, so a new Timer must already be
// enabled.
TEST_F(TimerTest, FiresWhenEnabledWithAnInterval) {
  Timer t;
  int ticks = 0;
  t.setHandler([&] { ++ticks; });
  t.setInterval(1);  // runs at the finest step, 16 ms
  QElapsedTimer waited;
  waited.start();
  while (ticks == 0 && waited.elapsed() < 2000) platform::DoEvents();
  EXPECT_GE(ticks, 1);
  t.setEnabled(false);
  EXPECT_FALSE(t.IsCounting());
}

TEST_F(TimerTest, IntervalsBelowTheFinestStepCountAtIt) {
  // Each pair is an interval and its effective value. Values from 1 to 16 become 16, larger values
  // are kept, and 0 or less gives 0. Interval() reads back max(0, interval), so -5 reads as 0.
  const std::pair<int, int> cases[] = {{1, 16}, {15, 16}, {16, 16}, {17, 17}, {1000, 1000}, {0, 0}, {-5, 0}};
  Timer reused;  // a second pass over one timer: each new interval replaces the last
  for (const auto& [interval, effective] : cases) {
    SCOPED_TRACE(interval);
    Timer fresh;
    fresh.setInterval(interval);
    EXPECT_EQ(fresh.EffectiveIntervalMs(), effective);
    reused.setInterval(interval);
    EXPECT_EQ(reused.EffectiveIntervalMs(), effective);
    EXPECT_EQ(reused.Interval(), std::max(0, interval));  // the documented value stays as set
  }
  Timer t;
  t.setInterval(1);
  // Disabling makes the effective value 0 while the interval stays 1, and re-enabling restores 16.
  t.setEnabled(false);
  EXPECT_EQ(t.EffectiveIntervalMs(), 0);
  t.setEnabled(true);
  EXPECT_EQ(t.EffectiveIntervalMs(), 16);
}

TEST_F(TimerTest, SettingEnabledRestartsTheCountdown) {
  Timer t;
  int ticks = 0;
  t.setHandler([&] { ++ticks; });
  t.setInterval(1000);
  QElapsedTimer waited;
  waited.start();
  // Re-enabling every 50 ms keeps pushing the first tick away, well past
  // the interval.
  while (waited.elapsed() < 1500) {
    // Each call restarts the 1000 ms countdown, so 1500 ms of 50 ms slices never reaches a tick.
    t.setEnabled(true);
    QElapsedTimer slice;
    slice.start();
    while (slice.elapsed() < 50) platform::DoEvents();
  }
  EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, TicksDoNotReEnterAndAreHeldWhileAQuestionIsOpen) {
  Timer t;
  int depth = 0, maxDepth = 0, ticks = 0;
  t.setHandler([&] {
    ++ticks;
    maxDepth = std::max(maxDepth, ++depth);
    // The nested Tick is ignored while the handler runs, which keeps maxDepth at 1.
    t.Tick();  // a tick that pumps events cannot start another
    --depth;
  });
  t.Tick();
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(maxDepth, 1);
  {
    // While the hold lives, Tick does nothing. That call is not replayed when the hold ends, since
    // the next Tick brings the count only to 2.
    platform::TickHold hold;
    t.Tick();
    EXPECT_EQ(ticks, 1);
  }
  t.Tick();
  EXPECT_EQ(ticks, 2);
}

}  // namespace
