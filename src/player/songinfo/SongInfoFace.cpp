#include "player/songinfo/SongInfoFace.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/controls/VbFont.h"
#include "platform/pictures/PictureTable.h"
#include "player/songinfo/SongInfoWindows.h"
#include "player/window/Face.h"
#include "player/window/frmPlayer.h"

namespace player::songinfo {
namespace {

using Menu = controls::ControlArray<controls::PictureBox>;

// A page of the panel, hidden until its entry opens it.
controls::PictureBox& Page(Menu& menu, int index, QWidget* in, double left, double top, double width, double height) {
  controls::PictureBox& page = menu.Load(index, in);
  page.setBackColor(face::kPanel);
  page.Move(left, top, width, height);
  page.hide();
  return page;
}

controls::Label& Text(QWidget* in, const QString& caption, double left, double top, double width, double points,
                      long ink = face::kInk) {
  auto* label = new controls::Label(in);
  label->setCaption(caption);
  label->setFont(QStringLiteral("Tahoma"), points, true);
  label->setForeColor(ink);
  label->setBackStyle(controls::vbTransparent);
  label->Move(left, top, width, 300);
  return *label;
}

// A page's heading along its top.
void Heading(controls::PictureBox& page, const QString& caption, double top = 120) {
  Text(&page, caption, 225, top, page.Width() - 450, 10);
}

// Buttons at their places (left, top) in `in`; their pictures give their sizes.
struct Place {
  int index;
  double left, top;
};
void Buttons(Menu& menu, controls::PictureBox& in, std::initializer_list<Place> places) {
  for (const Place& at : places) {
    controls::PictureBox& button = menu.Load(at.index, &in);
    button.setBackColor(in.BackColor());
    button.Move(at.left, at.top);
  }
}

// A nudge button (33 x 38) and its two transparent halves.
void Nudge(frmPlayer& frm, int index, controls::PictureBox& in, double left, double top, int upper, int lower) {
  controls::PictureBox& button = frm.picPLMenu().Load(index, &in);
  button.setBackColor(in.BackColor());
  button.setAutoSize(true);
  button.setPicture(frm.imgButtons.ListImages(77).Picture);
  button.Move(left, top);
  for (int label : {upper, lower}) {
    controls::Label& half = frm.lblSongInfo.Load(label, &button);
    half.setBackStyle(controls::vbTransparent);
    half.Move(label == 17 ? 30 : 45, label == upper ? 15 : 270, 420, 270);
    half.raise();
  }
}

// The nudge button's two halves, plus above minus: 77 at rest, 78 with the
// lower half held, 79 with the upper.
void NudgePictures() {
  std::vector<pictures::PictureRow> rows;
  for (const auto& [number, held] : {std::pair{77, -1}, std::pair{78, 1}, std::pair{79, 0}}) {
    pictures::PictureRow row = pictures::Face(number, {33, 38}, pictures::Symbol::Stack, QStringLiteral("+|-"));
    row.Value = held;
    rows.push_back(row);
  }
  pictures::AddRows(QStringLiteral("imgButtons"), rows);
}

void Overview(frmPlayer& frm) {
  controls::PictureBox& page = Page(frm.picPLMenu(), 46, frm.picMain, 4365, 75, 7875, 5760);
  Heading(page, QStringLiteral("Song Overview"));
  controls::Label& text = frm.lblSongInfoLabel.Load(0, &page);
  text.setCaption(QStringLiteral("Overview Information"));
  text.setFont(QStringLiteral("Trebuchet MS"), 12, true);
  text.setForeColor(face::kInk);
  text.setBackStyle(controls::vbTransparent);
  text.Move(225, 645, 7500, 4950);
}

void Comments(frmPlayer& frm) {
  Menu& menu = frm.picPLMenu();
  controls::PictureBox& page = Page(menu, 47, frm.picMain, 4365, 510, 5535, 3900);
  Heading(page, QStringLiteral("Comments"));
  controls::TextBox& box = frm.txtSongInfo.Load(0, &page);
  box.setMultiLine(true);
  box.setFont(controls::VbFont(QStringLiteral("Trebuchet MS"), 12, true));
  box.Move(180, 660, 5205, 2445);
  box.setText(QStringLiteral("Comments Area"));
  Buttons(menu, page, {{51, 2265, 3180}, {48, 3330, 3180}, {49, 4410, 3180}});
}

// The tag editor: its fields with their names in the group 141, the
// waiting text beneath the group.
void TagEditor(frmPlayer& frm) {
  Menu& menu = frm.picPLMenu();
  controls::PictureBox& page = Page(menu, 11, frm.picMain, 1185, 2025, 6765, 3810);
  controls::Label& status = frm.lblFXLabel.Load(28, &page);
  status.setBackStyle(controls::vbTransparent);
  status.setCaption(QStringLiteral("Reading File Information..."));
  status.setFont(QStringLiteral("Tahoma"), 10, true);
  status.setForeColor(face::kInk);
  status.setAlignment(controls::vbCenter);
  status.Move(150, 1755, 6465, 300);
  controls::PictureBox& group = menu.Load(141, &page);
  group.setBackColor(face::kPanel);
  group.Move(0, 0, 6765, 3810);
  Heading(group, QStringLiteral("Song Information"));
  struct Field {
    int box;
    const char* name;
    double top;
  };
  // The names start right of the connector that overlaps the panel's edge.
  constexpr double kNames = 300, kBoxes = 1245, kRight = 6585, kNameDrop = 45;
  for (const Field& f : {Field{0, "Title", 525}, Field{1, "Artist", 915}, Field{3, "Album", 1305},
                         Field{4, "Comment", 1695}, Field{7, "Path", 2085}}) {
    Text(&group, QString::fromLatin1(f.name), kNames, f.top + kNameDrop, kBoxes - kNames, 8);
    frm.txtMP3Info().Load(f.box, &group).Move(kBoxes, f.top, kRight - kBoxes, 315);
  }
  constexpr double kRow = 2475;
  Text(&group, QStringLiteral("Year"), kNames, kRow + kNameDrop, 800, 8);
  frm.txtMP3Info().Load(2, &group).Move(kBoxes, kRow, 900, 315);
  Text(&group, QStringLiteral("Track"), 2295, kRow + kNameDrop, 600, 8);
  frm.txtMP3Info().Load(6, &group).Move(2895, kRow, 600, 315);
  Text(&group, QStringLiteral("Genre"), 3645, kRow + kNameDrop, 660, 8);
  frm.cboGenre = new controls::ComboBox(&group);
  frm.cboGenre->Move(4305, kRow, kRight - 4305, 315);
  Buttons(menu, group, {{13, 4470, 3075}, {12, 5595, 3075}});
}

// The cue page: the cue list and its commands above (2235 twips), the cue
// editor below (to 4680).
void Cues(frmPlayer& frm) {
  Menu& menu = frm.picPLMenu();
  controls::PictureBox& page = Page(menu, 52, frm.picMain, 4365, 1155, 5535, 2235);
  Heading(page, QStringLiteral("Cue Point Information"), 180);
  Buttons(menu, page, {{53, 270, 690}, {54, 1605, 690}, {55, 2940, 690}, {56, 4305, 690}, {57, 270, 1365},
                       {58, 4305, 1365}});
  frm.cboSongInfo.Load(0, &page).Move(1440, 1492, 2685, 315);
  Heading(page, QStringLiteral("Create/Edit Cue Point Information"), 2355);
  Nudge(frm, 140, page, 3255, 2700, 18, 17);
  // The output box is narrow: a smaller face keeps "Headphones" whole.
  controls::ComboBox& output = frm.cboSongInfo.Load(1, &page);
  output.setFont(controls::VbFont(QStringLiteral("Tahoma"), 7));
  output.Move(3930, 2827, 1365, 315);
  Buttons(menu, page, {{60, 1785, 3405}, {62, 570, 3495}, {63, 4155, 3480}});
}

// The loop page, for the loop editor: its lists, buttons and nudges.
void Loops(frmPlayer& frm) {
  Menu& menu = frm.picPLMenu();
  controls::PictureBox& page = Page(menu, 64, frm.picMain, 4365, 85, 9390, 5745);
  Heading(page, QStringLiteral("Configure Loops"));
  controls::Label& info = frm.lblPlaylistInfo().Load(18, &page);
  info.setCaption(QStringLiteral("Info: Loops are played on headphones"));
  info.setFont(QStringLiteral("Tahoma"), 8, true);
  info.setForeColor(face::kInk);
  info.setBackStyle(controls::vbTransparent);
  info.Move(270, 660, 6000, 300);
  frm.cboSongInfo.Load(3, &page).Move(6915, 600, 2205, 315);
  frm.cboSongInfo.Load(2, &page).Move(270, 1350, 7755, 315);
  Nudge(frm, 139, page, 2730, 2145, 4, 5);
  Nudge(frm, 138, page, 6510, 2145, 2, 3);
  // The transport row stands 60 twips apart from rewind on: rewind, Play
  // and Stop are 540, 990 and 990 twips wide, and at places 465, 795 and
  // 975 twips apart each would lie over the next, so that a click meant for
  // one button would start another.
  Buttons(menu, page, {{82, 8205, 1230}, {90, 1140, 2925}, {91, 4920, 2925}, {85, 1530, 4095}, {84, 2130, 4095},
                       {81, 3180, 4095}, {86, 4230, 4095}, {89, 4845, 4080}, {87, 5655, 4110}, {88, 7335, 4080},
                       {79, 255, 4890}, {83, 8175, 4905}});
}

// The plays page; its list is made with the window's other lists.
void Plays(frmPlayer& frm) {
  Heading(Page(frm.picPLMenu(), 108, frm.picMain, 4365, 85, 7860, 5745), QStringLiteral("Play History"));
}

}  // namespace

void BuildSongInfoPages(frmPlayer& frm) {
  NudgePictures();
  Overview(frm);
  Comments(frm);
  TagEditor(frm);
  Cues(frm);
  Loops(frm);
  Plays(frm);
  WireSongInfoHandlers(frm);
}

}  // namespace player::songinfo
