// What every control has, over the Qt widget it extends: twips geometry
// relative to its container, Visible/Enabled, a Tag text, its Index in a
// control array, and the drop events of in-process drags (Drag.h).
//
// Geometry is kept in twips exactly as set, so small steps add up (ten
// twips a tick moves a scroller 2/3 of a pixel); the widget is placed at
// the nearest pixels. Place controls through these, not through QWidget's
// own geometry calls, or the twips read back will be stale.
#pragma once
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QString>
#include <functional>

#include "platform/controls/Drag.h"
#include "platform/controls/Twips.h"

namespace controls {

using DragDropHandler = std::function<void(const DragSource& Source, float X, float Y)>;
using DragOverHandler =
    std::function<void(const DragSource& Source, float X, float Y, int State)>;

template <class Widget>
class Control : public Widget {
 public:
  explicit Control(QWidget* parent = nullptr) : Widget(parent) {
    this->setAcceptDrops(true);
    const QRect at = this->geometry();
    left_ = PixelsToTwips(at.x());
    top_ = PixelsToTwips(at.y());
    width_ = PixelsToTwips(at.width());
    height_ = PixelsToTwips(at.height());
  }

  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void setLeft(double twips) { Move(twips, top_, width_, height_); }
  void setTop(double twips) { Move(left_, twips, width_, height_); }
  void setWidth(double twips) { Move(left_, top_, twips, height_); }
  void setHeight(double twips) { Move(left_, top_, width_, twips); }
  void Move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width < 0 ? 0 : width;
    height_ = height < 0 ? 0 : height;
    this->setGeometry(TwipsToPixels(left_), TwipsToPixels(top_), TwipsToPixels(width_),
                      TwipsToPixels(height_));
  }
  void Move(double left, double top) { Move(left, top, width_, height_); }

  // The control's own visibility, whether or not its container shows.
  bool Visible() const { return !this->isHidden(); }
  bool Enabled() const { return this->isEnabled(); }

  const QString& Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }

  // The control's index in its control array, -1 when it is in none.
  int Index() const { return index_; }
  void setIndex(int index) { index_ = index; }

  // In-process drops (a drop from outside the program never reaches these).
  DragOverHandler DragOver;
  DragDropHandler DragDrop;

 protected:
  // A position in pixels in the control's scale; twips unless the control
  // has a scale of its own.
  virtual QPointF toScale(QPointF pixels) const {
    return {PixelsToTwips(pixels.x()), PixelsToTwips(pixels.y())};
  }
  // Used by controls that size themselves: keeps the twips in step.
  void setSizeFromPixels(QSize pixels) {
    width_ = PixelsToTwips(pixels.width());
    height_ = PixelsToTwips(pixels.height());
    this->resize(pixels);
  }

  void dragEnterEvent(QDragEnterEvent* event) override {
    const DragSource* source = DragPayload::SourceOf(event->mimeData());
    if (!source || !DragDrop) return event->ignore();
    event->acceptProposedAction();
    dragging_ = *source;
    over(event->position(), vbEnter);
  }
  void dragMoveEvent(QDragMoveEvent* event) override {
    if (!DragPayload::SourceOf(event->mimeData()) || !DragDrop) return event->ignore();
    event->acceptProposedAction();
    over(event->position(), vbOver);
  }
  void dragLeaveEvent(QDragLeaveEvent*) override {
    if (!dragging_.Control) return;  // the drag was refused on entry
    over(QPointF(), vbLeave);
    dragging_ = {};
  }
  void dropEvent(QDropEvent* event) override {
    const DragSource* source = DragPayload::SourceOf(event->mimeData());
    if (!source || !DragDrop) return event->ignore();
    event->acceptProposedAction();
    dragging_ = {};
    const QPointF at = toScale(event->position());
    DragDrop(*source, static_cast<float>(at.x()), static_cast<float>(at.y()));
  }

 private:
  void over(QPointF pixels, int state) {
    if (!DragOver) return;
    const QPointF at = toScale(pixels);
    DragOver(dragging_, static_cast<float>(at.x()), static_cast<float>(at.y()), state);
  }

  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  QString tag_;
  int index_ = -1;
  DragSource dragging_;
};

}  // namespace controls
