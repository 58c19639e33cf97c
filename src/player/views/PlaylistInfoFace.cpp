/*
 * Builds the playlist strip at load, the count and info labels and the info panel's frame and
 * holder, and registers the eleven selector pictures under imgButtons. It also maps each list
 * position to its selector picture and hot-spot label. kSelectorOrder ties the two numberings
 * together: button rows run top to bottom, and positions are the page numbers.
 */
#include "player/views/PlaylistInfoFace.h"

#include <QStringList>

#include "platform/controls/Label.h"
#include "platform/pictures/PictureTable.h"
#include "player/window/Face.h"
#include "player/window/frmPlayer.h"

namespace player::views {
namespace {

// The selector's buttons from top to bottom, with the list position each chooses.
constexpr int kSelectorOrder[11] = {10, 7, 1, 5, 4, 8, 3, 6, 0, 9, 2};
// Each name sits at the same row as kSelectorOrder and is joined by '|'.
const char* const kSelectorNames = "iPod|Notepad|Library|Requests|Auto-DJ|Favorites|DJ|Watch List|Searches|"
                                   "New Songs|Most Played";

// Undoes kSelectorOrder: position 1 (Library) gives row 2, and a position not in the table gives
// row 0.
int RowOfPosition(int position) {
  for (int row = 0; row < 11; ++row)
    if (kSelectorOrder[row] == position) return row;
  return 0;
}

// One picture per list: the same eleven buttons with that list's lit.
void RegisterSelectorPictures() {
  std::vector<pictures::PictureRow> rows;
  for (int position = 0; position <= 10; ++position) {
    pictures::PictureRow row = pictures::Face(SelectorImage(position), {150, 356}, pictures::Symbol::Stack,
                                              QString::fromLatin1(kSelectorNames));
    // Value carries the row that is lit in this picture.
    row.Value = RowOfPosition(position);
    rows.push_back(row);
  }
  pictures::AddRows(QStringLiteral("imgButtons"), rows);
}

// Returns the label so a caller can keep setting it, as the centred "Playlist:" does.
controls::Label& Caption(controls::Label& label, QWidget* parent, const QString& text, double left, double top,
                         double width, double height) {
  label.setParent(parent);
  label.setCaption(text);
  label.setFont(QStringLiteral("Tahoma"), 8, true);
  label.setForeColor(face::kDimInk);
  label.setBackStyle(controls::vbTransparent);
  label.setAlignment(controls::vbLeftJustify);
  label.Move(left, top, width, height);
  label.show();
  return label;
}

}  // namespace

int SelectorImage(int position) {
  // Indexed by position, so SelectorImage(1), the Library, is 165.
  static constexpr int kImages[11] = {171, 165, 173, 169, 167, 166, 170, 164, 168, 172, 224};
  return kImages[position];
}

controls::Label& SelectorLabel(frmPlayer& frm, int position) {
  // Indexed by row, not by position: position 1 gives row 2, which gives label 30, and row 0 gives
  // label 27.
  static constexpr int kRowLabels[11] = {27, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
  return frm.lblFXLabel(kRowLabels[RowOfPosition(position)]);
}

void BuildPlaylistInfo(frmPlayer& frm) {
  RegisterSelectorPictures();
  for (int page = 0; page <= 10; ++page) frm.picPlaylists(page).setHeight(kPageHeight);
  auto& labels = frm.lblPlaylistInfo();
  // "Playlist:" over the list title, the count under the clock.
  const controls::PictureBox& title = *frm.picPlaylistTitle;
  // Sits 255 above the title with a height of 240, so there is a small gap above the title
  // picture.
  Caption(labels(3), frm.picMain, QStringLiteral("Playlist:"), title.Left(), title.Top() - 255, title.Width(), 240)
      .setAlignment(controls::vbCenter);
  Caption(labels(1), frm.picMain, QStringLiteral("Count: 0"), 9465, 6375, 3495, 240);
  labels(1).setForeColor(face::kInk);

  // picPlaylistMessage is the fixed frame, and picPlaylistMessHolder inside it is the part whose
  // Top moves; the focus poll puts it back to 0.
  frm.picPlaylistMessage = new controls::PictureBox(frm.picMain);
  frm.picPlaylistMessage->setBackColor(face::kWell);
  frm.picPlaylistMessage->Move(2295, 5985, 3465, 750);
  frm.picPlaylistMessHolder = new controls::PictureBox(frm.picPlaylistMessage);
  frm.picPlaylistMessHolder->setBackColor(face::kWell);
  frm.picPlaylistMessHolder->Move(0, 0, 3495, 400);
  controls::Label& info = labels(2);
  info.setParent(frm.picPlaylistMessHolder);
  info.setFont(QStringLiteral("Trebuchet MS"), 12, true);
  info.setForeColor(0x00808080);
  info.setBackStyle(controls::vbTransparent);
  info.setAlignment(controls::vbLeftJustify);
  info.Move(30, 0, 3420, 360);
  info.setCaption(QStringLiteral("Select Song For Info"));
  // AutoSize is turned on after the caption is set, so the label grows with longer info text.
  info.setAutoSize(true);
  info.show();

  // The selector starts with the Library button (position 1) lit.
  frm.picPLMenu()(148).setPicture(frm.imgButtons.ListImages(SelectorImage(1)).Picture);
}

}  // namespace player::views
