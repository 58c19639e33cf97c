/*
 * Builds and toggles the two labels the library refresh shows. BuildLibraryFace loads
 * lblPlaylistInfo(17) as a child of picPLMenu(106), sized to cover it and hidden, and lblPitch(2)
 * on picPlaylists(1). ShowRefreshIndicator then indexes that loaded label 17, so it depends on
 * BuildLibraryFace having run first. It swaps between the label and the button's image 49: one
 * shows while the other is gone.
 */
#include "player/library/LibraryFace.h"

#include "player/window/Face.h"
#include "player/window/frmPlayer.h"

namespace player::library {
namespace {

// The normal picture of the Refresh Songs button.
constexpr int kRefreshButtonImage = 49;

void Caption(controls::Label& label, const QString& text, double points, long ink) {
  label.setCaption(text);
  label.setFont(QStringLiteral("Tahoma"), points, true);
  label.setForeColor(ink);
  label.setBackStyle(controls::vbTransparent);
  label.setAlignment(controls::vbCenter);
  label.setWordWrap(true);
}

}  // namespace

void BuildLibraryFace(frmPlayer& frm) {
  controls::PictureBox& button = frm.picPLMenu()(106);
  controls::Label& indicator = frm.lblPlaylistInfo().Load(17, &button);
  Caption(indicator, QStringLiteral("Finding songs..."), 7, controls::vbWhite);
  indicator.Move(0, 0, button.Width(), button.Height());
  indicator.hide();

  controls::PictureBox& page = frm.picPlaylists(1);
  controls::Label& loading = frm.lblPitch.Load(2, &page);
  Caption(loading, QStringLiteral("Please Wait... Loading List"), 12, face::kDimInk);
  // A band 600 high centred on the page: on a page 4000 high its top is 2000 - 300 = 1700 and it
  // ends at 2300.
  loading.Move(0, page.Height() / 2 - 300, page.Width(), 600);
  // Lowered beneath its siblings, so it shows only while they are hidden.
  loading.lower();
}

void ShowRefreshIndicator(frmPlayer& frm, bool on) {
  controls::PictureBox& button = frm.picPLMenu()(106);
  controls::Label& indicator = frm.lblPlaylistInfo()(17);
  if (on) {
    button.setPicture({});
    indicator.show();
    indicator.raise();
  } else {
    indicator.hide();
    button.setPicture(frm.imgButtons.ListImages(kRefreshButtonImage).Picture);
  }
}

}  // namespace player::library
