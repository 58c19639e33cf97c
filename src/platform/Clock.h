// The two clocks of the program. Intervals (brakes, countdowns, waits, key
// holds) use the monotonic clock, so nothing breaks at midnight; wall time is
// only for what is shown or stored. Tests put a FakeClock in place.
#pragma once
#include <QDateTime>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds since an arbitrary start; never goes back.
  virtual double Monotonic() const = 0;
  // The local date and time.
  virtual QDateTime Now() const = 0;
};

Clock& clock();
// Puts `c` in place (nullptr restores the system clock). The caller keeps ownership.
void setClock(Clock* c);

// A clock that moves only when told to.
class FakeClock final : public Clock {
 public:
  explicit FakeClock(QDateTime now = QDateTime(QDate(2026, 12, 13), QTime(20, 0, 0)))
      : now_(std::move(now)) {}
  double Monotonic() const override { return monotonic_; }
  QDateTime Now() const override { return now_; }

  // Moves both clocks forward.
  void Advance(double seconds) {
    monotonic_ += seconds;
    now_ = now_.addMSecs(static_cast<qint64>(seconds * 1000.0));
  }
  void SetNow(const QDateTime& now) { now_ = now; }

 private:
  double monotonic_ = 1000.0;
  QDateTime now_;
};

}  // namespace platform
