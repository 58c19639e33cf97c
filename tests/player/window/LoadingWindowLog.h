// What the loading window shows the DJ, in order: each status text and each
// drawing of its progress bar, as "bar n" with n the tenths filled. It looks
// whenever pending events are let run, which the load and the power-down do
// after every status and every progress step so that the window repaints.
#pragma once
#include <QAbstractEventDispatcher>
#include <QColor>
#include <QImage>
#include <string>
#include <vector>

#include "frame/startup/frmLoading.h"

namespace player_test {

class LoadingWindowLog {
 public:
  LoadingWindowLog() {
    connection_ = QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake,
                                   [this] { Look(); });
  }
  ~LoadingWindowLog() { QObject::disconnect(connection_); }
  LoadingWindowLog(const LoadingWindowLog&) = delete;
  LoadingWindowLog& operator=(const LoadingWindowLog&) = delete;

  // The status texts and bar drawings seen, oldest first.
  const std::vector<std::string>& Seen() const { return seen_; }

 private:
  void Look() {
    // Looking must not make the window: it comes and goes with the load.
    if (!frame::frmLoading::Loaded()) {
      window_ = nullptr;
      return;
    }
    frame::frmLoading& window = frame::frmLoading::Instance();
    const bool fresh = &window != window_;
    window_ = &window;
    // A window just made still shows its own first text, which no step wrote.
    const QString status = window.lblLoadStatus->Caption();
    if (status != (fresh ? QStringLiteral("Initializing...") : status_)) seen_.push_back(status.toStdString());
    status_ = status;
    controls::PictureBox& bar = window.picLoadProg(0);
    if (bar.DrawingSerial() != (fresh ? 0 : serial_)) seen_.push_back("bar " + std::to_string(Tenths(bar)));
    serial_ = bar.DrawingSerial();
  }

  // The filled (blue) share of the bar's middle row, in tenths.
  static int Tenths(controls::PictureBox& bar) {
    const QImage image = bar.Snapshot();
    int blue = 0;
    for (int x = 0; x < image.width(); ++x) blue += QColor(image.pixel(x, image.height() / 2)) == QColor(0, 0, 255);
    return image.width() ? qRound(10.0 * blue / image.width()) : -1;
  }

  QMetaObject::Connection connection_;
  std::vector<std::string> seen_;
  frame::frmLoading* window_ = nullptr;
  QString status_;
  quint64 serial_ = 0;
};

}  // namespace player_test
