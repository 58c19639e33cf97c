// DoThings: the stand-by window's copy of the decks. The LED digits are
// copied on every call; a deck's title, with the geometry of its marquee,
// only when the main window's title changed (and is a song's); then each
// marquee moves on by itself, as the main window's does.
#include "frame/Trap.h"
#include "player/standby/frmStandby.h"
#include "player/window/frmPlayer.h"

namespace player::standby {
namespace {

const QString kDragSongHere = QStringLiteral("  Drag Song Here");
const QString kNoSongLoaded = QStringLiteral("  No Song Loaded");
const QString kTail = QStringLiteral("    -    ");

struct DeckTwins {
  int first;  // the first title label and the first marquee box
  controls::ControlArray<controls::PictureBox>& mainBoxes;
  controls::ControlArray<controls::PictureBox>& ownBoxes;
  QString& title;
};

void CopyTitle(frmPlayer& frm, frmStandby& sb, const DeckTwins& d) {
  const controls::Label& mainTitle = frm.lblPlayerTitle(d.first);
  controls::Label& own = sb.lblPlayerTitle(d.first);
  if (own.Caption() == mainTitle.Caption() || mainTitle.Caption() == kDragSongHere) return;
  const int second = d.first + 1;
  d.ownBoxes(d.first).setWidth(d.mainBoxes(d.first).Width());
  d.ownBoxes(second).setWidth(d.mainBoxes(second).Width());
  d.ownBoxes(d.first).setLeft(d.mainBoxes(d.first).Left());
  d.ownBoxes(second).setLeft(d.mainBoxes(second).Left());
  own.setCaption(mainTitle.Caption());
  sb.lblPlayerTitle(second).setCaption(mainTitle.Caption());
  d.title = own.Caption() + kTail;
  sb.iScrollIndex = 1;
  own.setWidth(mainTitle.Width());
  sb.lblPlayerTitle(second).setWidth(mainTitle.Width());
  own.setLeft(mainTitle.Left());
  sb.lblPlayerTitle(second).setLeft(frm.lblPlayerTitle(second).Left());
  sb.lblPlayerTitle(second).setTop(own.Top());
}

// The main window's marquee step: a box gone past the left edge comes back
// behind the other, then each box in view moves 10 twips on.
void Marquee(frmStandby& sb, const DeckTwins& d) {
  if (sb.lblPlayerTitle(d.first).Caption() == kNoSongLoaded) return;
  controls::PictureBox& one = d.ownBoxes(d.first);
  controls::PictureBox& two = d.ownBoxes(d.first + 1);
  if (one.Left() <= -one.Width()) one.setLeft(two.Width() + 650);
  if (two.Left() <= -two.Width()) two.setLeft(one.Width() + 650);
  if (one.Left() > -one.Width()) one.setLeft(one.Left() - 10);
  if (two.Left() > -two.Width()) two.setLeft(two.Left() - 10);
}

}  // namespace

void frmStandby::DoThings() {
  frame::Trap t{QStringLiteral("frmStandby"), QStringLiteral("DoThings")};
  frmPlayer* frm = MainWindow();
  if (!frm) return;
  t.step([&] {
    for (int i = 0; i <= 23; ++i)
      if (i % 6 != 2) picDigit(i).setPicture(frm->picDigit(i).Picture());
  });
  const DeckTwins deck1{0, frm->picP1TitleScroll, picP1TitleScroll, sP1Title};
  const DeckTwins deck2{2, frm->picP2TitleScroll, picP2TitleScroll, sP2Title};
  t.step([&] { CopyTitle(*frm, *this, deck1); });
  t.step([&] { CopyTitle(*frm, *this, deck2); });
  t.step([&] { Marquee(*this, deck1); });
  t.step([&] { Marquee(*this, deck2); });
}

}  // namespace player::standby
