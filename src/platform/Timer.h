// A timer with the semantics the player's procedures were written for:
// - Interval 0 never fires; a disabled timer never fires.
// - Setting Enabled to true, or changing Interval, restarts the countdown.
// - A tick never re-enters: while its handler runs (and pumps events), the
//   timer's further ticks are dropped.
// - Intervals below 16 ms run at 16 ms, the finest step timers had on the
//   platform the player comes from, so per-tick amounts keep their speed.
// - While a TickHold exists (the error reporter's question is open), no
//   timer's tick runs.
// Tests call Tick() directly instead of waiting.
#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

class Timer : public QObject {
  Q_OBJECT
 public:
  explicit Timer(QObject* parent = nullptr);

  int Interval() const { return interval_; }
  void setInterval(int ms);
  bool Enabled() const { return enabled_; }
  void setEnabled(bool on);

  // The tick handler (the timer's `_Timer` event procedure).
  void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

  // Runs the handler once, as a real tick would: not while it already runs,
  // not while ticks are held.
  void Tick();

  // Whether the underlying timer is counting down (for tests).
  bool IsCounting() const { return qtimer_.isActive(); }

  // The interval the timer really counts down, in ms: Interval raised to the
  // finest step; 0 while it does not count (disabled, or Interval 0).
  int EffectiveIntervalMs() const { return qtimer_.isActive() ? qtimer_.interval() : 0; }

  static constexpr int kFinestIntervalMs = 16;

 private:
  void restart();

  QTimer qtimer_;
  std::function<void()> handler_;
  int interval_ = 0;
  bool enabled_ = true;
  bool inTick_ = false;
};

// Holds every timer's ticks while it exists (nestable).
class TickHold {
 public:
  TickHold();
  ~TickHold();
  TickHold(const TickHold&) = delete;
  TickHold& operator=(const TickHold&) = delete;
  static bool Active();
};

}  // namespace platform
