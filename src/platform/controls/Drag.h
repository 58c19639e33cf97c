// Drag and drop between the program's own controls. A drag carries the
// control it started from and, for a list row, the row's data, in process;
// a drop target sees that source. Anything dragged in from outside the
// program (files, text from other windows) carries no source and is refused.
#pragma once
#include <QMimeData>
#include <QPoint>
#include <QPointer>
#include <QVariant>

class QWidget;

namespace controls {

// What a drop target learns about the drag.
struct DragSource {
  QPointer<QWidget> Control;  // the control the drag started from
  QVariant Data;              // the dragged row's data for a list, else empty
};

// DragOver states, as the handlers compare them.
enum DragState : int { vbEnter = 0, vbLeave = 1, vbOver = 2 };

// The payload of an in-process drag.
class DragPayload final : public QMimeData {
  Q_OBJECT

 public:
  explicit DragPayload(DragSource source);
  const DragSource& Source() const { return source_; }
  // The source of `mime` when it is one of ours, else nullptr.
  static const DragSource* SourceOf(const QMimeData* mime);

 private:
  DragSource source_;
};

// Starts dragging `source` with the mouse; returns when the button is
// released, true when a target took the drop.
bool StartDrag(QWidget* source, const QVariant& data = {});

// Delivers `mime` to `target` as the window system would when it is dragged
// there and dropped at `pos` (pixels in the target): enter, move, drop.
// Returns whether the target took the drop. For tests and for code that
// moves things between controls without a mouse.
bool SimulateDrop(QWidget* target, const QMimeData& mime, QPoint pos = {});

}  // namespace controls
