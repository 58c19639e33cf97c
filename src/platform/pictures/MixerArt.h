// The mixer's pictures in the common style: slider tracks and caps, the
// crossfader's centre marker and the volume chooser's panel.
#pragma once
#include <QPainter>

#include "platform/pictures/PictureTable.h"

namespace pictures {

void FaderTrack(QPainter& p, const PictureRow& row, const QRectF& r);
void FaderKnob(QPainter& p, const QRectF& r);
void Marker(QPainter& p, const PictureRow& row, const QRectF& r);
void LevelKnob(QPainter& p, const PictureRow& row, const QRectF& r);
void VolumePanel(QPainter& p, const PictureRow& row, const QRectF& r);

}  // namespace pictures
