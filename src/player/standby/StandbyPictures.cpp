/*
 * Fills the picture table with the stand-by window's background face and its imgImages logo; the
 * window's constructor calls it before building any control.
 */
#include "player/standby/StandbyPictures.h"

#include "platform/pictures/PictureTable.h"

namespace player::standby {

void RegisterStandbyPictures() {
  pictures::AddRows(QString::fromLatin1(kStandbyFace),
                    {pictures::Face(1, {400, 200}, pictures::Symbol::StandbyFace)});
  pictures::AddRows(QStringLiteral("frmStandby.imgImages"),
                    {pictures::Face(1, {372, 68}, pictures::Symbol::Logo, QStringLiteral("Velmora|message centre"))});
}

}  // namespace player::standby
