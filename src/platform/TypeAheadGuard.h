// A question box takes only the keys and clicks meant for it. A key still
// held down from the window before it (its repeats) or typed ahead while the
// box was coming up would otherwise answer it before the DJ has seen it,
// most often with its default button: a start-up error answered so would
// leave a list empty without a word.
#pragma once
#include <QElapsedTimer>
#include <QObject>

class QKeyEvent;
class QWidget;

namespace platform {

class TypeAheadGuard final : public QObject {
 public:
  // Guards `box` from now on, for as long as the guard lives.
  explicit TypeAheadGuard(QWidget& box);
  ~TypeAheadGuard() override;

  // How long after the box shows it takes no input: longer than the
  // events already queued take to arrive, shorter than a DJ reads a line.
  static constexpr int kSettleMs = 300;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Inside(QObject* watched) const;
  bool Settled() const;
  bool Repeat(const QKeyEvent& key) const;

  QWidget& box_;
  QElapsedTimer shown_;
  struct KeyAt {
    int key = 0;
    quint64 time = 0;
  } lastRelease_;
};

}  // namespace platform
