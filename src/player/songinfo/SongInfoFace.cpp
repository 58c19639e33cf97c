#include "player/songinfo/SongInfoFace.h"

#include <QFontMetricsF>
#include <QPalette>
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

// How far the song-info connector reaches over the tag editor's field group.
constexpr double kConnectorOverlap = 60;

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

// The tag editor: its fields with their names in the group 141, which lies
// below the panel's heading, and the waiting text beneath the group. Until a
// song is loaded every field shows its own name and takes no typing; the
// Comment box, which holds the song ID tag, never does.
void TagEditor(frmPlayer& frm) {
  Menu& menu = frm.picPLMenu();
  controls::PictureBox& page = Page(menu, 11, frm.picMain, 1185, 2025, 6765, 3810);
  Heading(page, QStringLiteral("Song Information"));
  controls::Label& status = frm.lblFXLabel.Load(28, &page);
  status.setBackStyle(controls::vbTransparent);
  status.setCaption(QStringLiteral("Reading File Information..."));
  status.setFont(QStringLiteral("Trebuchet MS"), 14.25, true);
  status.setForeColor(controls::vbWhite);
  status.setAlignment(controls::vbCenter);
  status.Move(255, 1755, 6405, 420);
  controls::PictureBox& group = menu.Load(141, &page);
  group.setBackColor(face::kPanel);
  group.Move(180, 600, 6510, 3135);

  // Each name ends just left of its field, clear of the connector over the
  // group's left edge; a face wider than Tahoma is made smaller until the
  // name shows whole.
  auto name = [&](const QString& caption, double fieldLeft, double top, double from = kConnectorOverlap) {
    controls::Label& label = Text(&group, caption, from, top + 45, fieldLeft - 60 - from, 9.75);
    label.setAlignment(controls::vbRightJustify);
    for (double points = 9.75; points > 6 && QFontMetricsF(label.font()).horizontalAdvance(caption) > label.width();)
      label.setFont(QStringLiteral("Tahoma"), points -= 0.25, true);
  };
  auto field = [&](int index, double left, double top, double width, double height, const QString& text) {
    controls::TextBox& box = frm.txtMP3Info().Load(index, &group);
    box.setFont(controls::VbFont(QStringLiteral("Trebuchet MS"), 12, true));
    box.Move(left, top, width, height);
    box.setText(text);
    box.setEnabled(false);
    return &box;
  };
  // In tab order: Title, Artist, Genre, Year, Album, Comment, Track.
  field(0, 765, 120, 5670, 360, QStringLiteral("Title"));
  name(QStringLiteral("Title:"), 765, 120);
  field(1, 750, 585, 5670, 360, QStringLiteral("Artist"));
  name(QStringLiteral("Artist:"), 750, 585);
  frm.cboGenre = new controls::ComboBox(&group);
  frm.cboGenre->setFont(controls::VbFont(QStringLiteral("Trebuchet MS"), 12, true));
  frm.cboGenre->Move(750, 1050, 5670, 450);
  frm.cboGenre->setEnabled(false);
  name(QStringLiteral("Genre:"), 750, 1050);
  field(2, 750, 1620, 765, 360, QStringLiteral("Year"));
  name(QStringLiteral("Year:"), 750, 1620);
  field(3, 2325, 1620, 4095, 360, QStringLiteral("Album"));
  name(QStringLiteral("Album:"), 2325, 1620, 1515);
  field(4, 1140, 2070, 5280, 360, QStringLiteral("Comment"));
  name(QStringLiteral("Comment:"), 1140, 2070);
  field(6, 1140, 2505, 765, 360, QStringLiteral("Track"));
  name(QStringLiteral("Track:"), 1140, 2505);
  field(7, 1980, 2550, 2280, 285, QStringLiteral("Path"));
  Buttons(menu, group, {{13, 4365, 2520}, {12, 5445, 2520}});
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

void ColourTagEditor(frmPlayer& frm) {
  for (int box : {0, 1, 2, 3, 4, 6}) {
    frm.txtMP3Info()(box).setBackColor(controls::vbWhite);
    frm.txtMP3Info()(box).setForeColor(controls::vbBlack);
  }
  frm.txtMP3Info()(7).setBackColor(controls::vbBlack);
  frm.txtMP3Info()(7).setForeColor(controls::vbWhite);
  QPalette genre = frm.cboGenre->palette();
  for (QPalette::ColorRole back : {QPalette::Base, QPalette::Button}) genre.setColor(back, Qt::white);
  for (QPalette::ColorRole ink : {QPalette::Text, QPalette::ButtonText}) genre.setColor(ink, Qt::black);
  frm.cboGenre->setPalette(genre);
}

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
