#include "player/mixer/JogPictures.h"

#include "frame/Trap.h"
#include "platform/pictures/PictureTable.h"
#include "player/window/frmPlayer.h"

namespace player::mixer {
namespace {

void Change(frmPlayer& frm, int iPlayer, bool bCue, bool down) {
  const QString procedure = down ? QStringLiteral("ChangeJogPictureDown. Player: ")
                                 : QStringLiteral("ChangeJogPictureUp. Player: ");
  frame::Trap t{QStringLiteral("frmPlayer"), procedure + QString::number(iPlayer)};
  if (iPlayer != 1 && iPlayer != 2) return;
  controls::PictureBox& wheel = frm.picJog(iPlayer - 1);
  const int first = iPlayer == 1 ? 1 : 5;
  for (int n = first; n < first + 4; ++n) {
    const int pressed = 2 * n + (bCue ? 15 : 16);
    const int from = down ? n : pressed, to = down ? pressed : n;
    if (wheel.Picture() != frm.imgJog.ListImages(from).Picture) continue;
    t.step([&] { wheel.setPicture(frm.imgJog.ListImages(to).Picture); });
    return;
  }
}

}  // namespace

void ChangeJogPictureDown(frmPlayer& frm, int iPlayer, bool bCue) { Change(frm, iPlayer, bCue, true); }
void ChangeJogPictureUp(frmPlayer& frm, int iPlayer, bool bCue) { Change(frm, iPlayer, bCue, false); }

void RegisterJogPictures() {
  // Value: bit 0 Cue sunk, bit 1 Play sunk, bit 2 deck 2 (Info corner on
  // the left, FX corner on the right), bit 3 the effect view's empty
  // centre; Steps: the ring position 0-3.
  std::vector<pictures::PictureRow> rows;
  const auto frame = [&](int number, int deck, int position, int keys, bool empty) {
    rows.push_back({.Number = number, .Size = {282, 281}, .Glyph = pictures::Symbol::Jog, .Caption = {},
                    .Pressed = false, .Value = keys | (deck == 2 ? 4 : 0) | (empty ? 8 : 0), .Steps = position});
  };
  for (int p = 0; p < 4; ++p) {
    frame(1 + p, 1, p, 0, false);
    frame(5 + p, 2, p, 0, false);
    frame(9 + p, 1, p, 0, true);
    frame(13 + p, 2, p, 0, true);
    frame(17 + 2 * p, 1, p, 1, false);
    frame(18 + 2 * p, 1, p, 2, false);
    frame(25 + 2 * p, 2, p, 1, false);
    frame(26 + 2 * p, 2, p, 2, false);
  }
  pictures::AddRows(QStringLiteral("imgJog"), rows);
}

}  // namespace player::mixer
