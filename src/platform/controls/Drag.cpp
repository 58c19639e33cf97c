/*
 * Marks in-process drags with a payload type of the program's own and carries the source control
 * and row data in the QMimeData object itself, so a target gets them back by casting the mime data
 * rather than reading bytes. StartDrag runs a real drag; SimulateDrop replays the enter, move and
 * drop events a target would get.
 */
#include "platform/controls/Drag.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QWidget>

namespace controls {
namespace {
const QString kMimeType = QStringLiteral("application/x-velmora-drag");
}

DragPayload::DragPayload(DragSource source) : source_(std::move(source)) {
  // A type of our own, so that other programs offered the drag ignore it.
  setData(kMimeType, QByteArray());
}

const DragSource* DragPayload::SourceOf(const QMimeData* mime) {
  const auto* payload = qobject_cast<const DragPayload*>(mime);
  return payload ? &payload->source_ : nullptr;
}

bool StartDrag(QWidget* source, const QVariant& data) {
  auto* drag = new QDrag(source);
  drag->setMimeData(new DragPayload({source, data}));
  // exec blocks until the drop ends; any result but IgnoreAction means a target accepted it.
  return drag->exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction) != Qt::IgnoreAction;
}

bool SimulateDrop(QWidget* target, const QMimeData& mime, QPoint pos) {
  const Qt::DropActions actions = Qt::MoveAction | Qt::CopyAction;
  QDragEnterEvent enter(pos, actions, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &enter);
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(pos, actions, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &move);
  if (!move.isAccepted()) return false;
  QDropEvent drop(QPointF(pos), actions, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(target, &drop);
  return drop.isAccepted();
}

}  // namespace controls
