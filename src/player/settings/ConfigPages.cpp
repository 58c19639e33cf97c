// The controls of the six option pages, placed in twips within their page
// (or within the strip that holds them).
#include <QFontMetrics>
#include <algorithm>
#include <tuple>

#include "platform/DialogInk.h"
#include "platform/controls/VbFont.h"
#include "platform/listview/ListViewWidget.h"
#include "player/settings/FolderLists.h"
#include "player/settings/frmConfig.h"

namespace player::settings {
namespace {

// Fonts are compared by value in Caption, so only Tahoma labels come out bold.
const QString kTahoma = QStringLiteral("Tahoma");
const QString kImpact = QStringLiteral("Impact");
const QString kSansSerif = QStringLiteral("MS Sans Serif");

// A strip or page shows the window's own ground.
controls::PictureBox* MakeStrip(QWidget* parent, double left, double top, double width, double height);

// Creates a T owned by `parent` and places it in twips; T must take a parent pointer and provide
// Move.
template <class T>
T* Make(QWidget* parent, double left, double top, double width, double height) {
  T* control = new T(parent);
  control->Move(left, top, width, height);
  return control;
}

// A label drawn on the window's own ground in its text colour.
void Caption(controls::Label& label, const QString& caption, const QString& font = kTahoma, double points = 9.75) {
  // Bold only for Tahoma, so Impact headings and other fonts stay regular.
  label.setFont(font, points, font == kTahoma);
  label.setBackStyle(controls::vbTransparent);
  label.setForeColor(platform::kDialogInk);
  label.setCaption(caption);
}

controls::Label* MakeLabel(QWidget* parent, const QString& caption, double left, double top, double width,
                           double height) {
  // The size given here is only a starting point; auto-size below replaces it.
  auto* label = Make<controls::Label>(parent, left, top, width, height);
  Caption(*label, caption);
  // Our fonts are wider than the design's: a label takes its text's width.
  label->setAutoSize(true);
  return label;
}

void Heading(controls::Label& label, const QString& caption) {
  // Impact 14.25 and centred; it is not bold, because the font is not kTahoma.
  Caption(label, caption, kImpact, 14.25);
  label.setAlignment(controls::vbCenter);
}

controls::ComboBox* MakeList(QWidget* parent, double left, double top, double width) {
  // A dropdown list lets the user pick only from its entries, and its height is always 315
  // whatever the width.
  auto* list = new controls::ComboBox(parent, controls::vbComboDropdownList);
  list->Move(left, top, width, 315);
  return list;
}

controls::CommandButton* MakeButton(QWidget* parent, const QString& caption, double left, double top, double width,
                                    double height) {
  auto* button = Make<controls::CommandButton>(parent, left, top, width, height);
  button->setFont(controls::VbFont(kSansSerif, 8.25, true));
  // Without this, a push button in a dialog can become the default and be pressed by Enter typed
  // in a text box.
  button->setAutoDefault(false);
  button->setCaption(caption);
  return button;
}

controls::OptionButton* MakeOption(QWidget* strip, const QString& caption, double left, double top, double width) {
  // Option height is 195 + 60 = 255 twips; the font is set explicitly rather than through Caption.
  auto* option = Make<controls::OptionButton>(strip, left, top, width, 195 + 60);
  option->setFont(controls::VbFont(kTahoma, 9.75, true));
  option->setCaption(caption);
  return option;
}

controls::PictureBox* MakeStrip(QWidget* parent, double left, double top, double width, double height) {
  auto* strip = Make<controls::PictureBox>(parent, left, top, width, height);
  // The strip is transparent, so the window's ground shows through it.
  strip->setTransparent(true);
  return strip;
}

void MakeFolderList(controls::ListView& list, QWidget* page) {
  // The columns come first, so the view placed below already holds its three headers.
  AddFolderColumns(list);
  list.setForeColor(platform::kDialogInk);
  list.setFullRowSelect(true);
  list.setHideSelection(false);
  // Both folder pages put their list at this fixed place, 75 by 405, 10335 by 4695 twips.
  list.View(page)->Move(75, 405, 10335, 4695);
}

// The buttons under a folder list: Add Path, Toggle "Yes/No", Delete Selected.
std::tuple<controls::CommandButton*, controls::CommandButton*, controls::CommandButton*> MakeFolderButtons(QWidget* page) {
  // All three buttons share top 5145; Add Path is 660 high and the other two 645.
  return {MakeButton(page, QStringLiteral("Add Path"), 75, 5145, 2010, 660),
          MakeButton(page, QStringLiteral("Toggle \"Yes/No\""), 6120, 5145, 2100, 645),
          MakeButton(page, QStringLiteral("Delete Selected"), 8310, 5145, 2100, 645)};
}

}  // namespace

void frmConfig::BuildPlayerControls() {
  // Positions inside the strip are strip-relative: the label at 45, 75 lands at 75, 120 on the
  // page.
  QWidget* page = &picOptionsArea(0);
  picPlayerLock = MakeStrip(page, 30, 45, 10425, 765);
  lblPlayerLock = MakeLabel(picPlayerLock, QStringLiteral("Lock player controls after:"), 45, 75, 4065, 240);
  // 7845 + 2500 = 10345, which keeps the list inside the strip's 10425 width.
  cboPlayerLock = MakeList(picPlayerLock, 7845, 30, 2500);
  lblPlayerUnlock = MakeLabel(picPlayerLock, QStringLiteral("Un-Lock player controls after:"), 45, 450, 4065, 240);
  cboPlayerUnlock = MakeList(picPlayerLock, 7845, 405, 2500);
  lblRandomHelp = MakeLabel(page, QStringLiteral("Enable random help messages:"), 75, 960, 4065, 240);
  // 7875 on the page equals 30 + 7845, so this list lines up with the two in the strip.
  cboRandomHelp = MakeList(page, 7875, 915, 2500);
}

void frmConfig::BuildSongSettings() {
  QWidget* page = &picOptionsArea(6);
  // Label2 is one control array across pages: element 1 is loaded here and element 0 in
  // BuildWatchFolders.
  Label2.Load(1, page);
  Label2(1).Move(3825, 45, 2925, 375);
  Heading(Label2(1), QStringLiteral("Song Settings"));
  // Strips 0 and 1 of Picture1 are loaded here and 2 and 3 in BuildStartUp, so each index is
  // loaded once.
  for (int strip : {0, 1}) Picture1.Load(strip, page).setTransparent(true);
  Picture1(1).Move(30, 405, 10425, 765);
  Label5 = MakeLabel(&Picture1(1), QStringLiteral("Auto Move Destination:"), 45, 45, 4065, 240);
  // SaveSettings checks this box's text against every watch folder and refuses the save on a
  // match.
  txtSongSettingsAutoPath = Make<controls::TextBox>(&Picture1(1), 30, 285, 8685, 360);
  txtSongSettingsAutoPath->setFont(controls::VbFont(kTahoma, 12, true));
  cmdSongSettingsAutoDest = Make<controls::CommandButton>(&Picture1(1), 9015, 255, 1305, 420);
  cmdSongSettingsAutoDest->setAutoDefault(false);
  cmdSongSettingsAutoDest->setCaption(QStringLiteral("Change"));
  // The handler is wired here because this button is built by hand, not through MakeButton.
  cmdSongSettingsAutoDest->Click = [this] { cmdSongSettingsAutoDest_Click(); };
  // The "Remember settings" row only carries its stored value: never shown.
  Picture1(0).Move(45, 1200, 10425, 375);
  Picture1(0).setVisible(false);
  Label4 = MakeLabel(&Picture1(0), QStringLiteral("Remember settings for Auto-Move Files:"), 45, 45, 4065, 240);
  optRemSongAutoYes = MakeOption(&Picture1(0), QStringLiteral("Yes"), 7845, 60, 1215);
  // Though the strip is hidden, both options exist, so their values can be loaded and saved.
  optRemSongAutoNo = MakeOption(&Picture1(0), QStringLiteral("No"), 9135, 60, 1200);
}

void frmConfig::BuildPlaylists() {
  QWidget* page = &picOptionsArea(8);
  // The first row's list stands in a gap of 27 blanks within its caption.
  const QString before = QStringLiteral("Automatically Add Songs To \"General\" Favorites After");
  // The label holds the text before the gap, 27 blanks, then "Plays"; the list is placed over the
  // blanks.
  lblAutoToGeneral = MakeLabel(page, before + QString(27, QChar(' ')) + QStringLiteral("Plays"), 75, 105, 10300, 240);
  const QFontMetrics metrics(controls::VbFont(kTahoma, 9.75, true));
  // The gap starts after the leading text and one blank, measured in the label's own font and
  // converted to twips.
  const double gapLeft = 75 + controls::PixelsToTwips(metrics.horizontalAdvance(before + QChar(' ')));
  // The list is 25 blanks wide, which leaves about one blank of the 27 free on each side.
  const double gapWidth = controls::PixelsToTwips(metrics.horizontalAdvance(QString(25, QChar(' '))));
  // The list sits at top 60 and the label at 105, so the list's 315 height covers the label's
  // line.
  cboAutoToGeneral = MakeList(page, gapLeft, 60, gapWidth);
  lblAutoNewRemove = MakeLabel(
      page, QStringLiteral("Ask me to remove songs from \"New Songs\" if I haven't played them in"), 75, 600, 7700, 240);
  cboAutoNewRemove = MakeList(page, 7875, 555, 2500);
  picAutoMngNewSongs = MakeStrip(page, 30, 930, 10425, 375);
  // Hidden, like the Remember row; No is set below as its starting value.
  picAutoMngNewSongs->setVisible(false);
  MakeLabel(picAutoMngNewSongs, QStringLiteral("Manage \"New Songs\" Automatically"), 45, 45, 4065, 240);
  optAutoMngNewSongsYes = MakeOption(picAutoMngNewSongs, QStringLiteral("Yes"), 7845, 60, 1215);
  optAutoMngNewSongsNo = MakeOption(picAutoMngNewSongs, QStringLiteral("No"), 9135, 60, 1200);
  optAutoMngNewSongsNo->setValue(true);
  lblMixUpMax = MakeLabel(page, QStringLiteral("Don't allow to Mix-Up lists larger than:"), 75, 1095, 4065, 240);
  txtMixUpMax = Make<controls::TextBox>(page, 7875, 1050, 1200, 315);
  // The starting cap is 1000 until stored settings are loaded.
  txtMixUpMax->setText(QStringLiteral("1000"));
}

void frmConfig::BuildMediaPaths() {
  QWidget* page = &picOptionsArea(13);
  // Built without MakeLabel, so the heading keeps its fixed width and does not auto-size.
  Label1 = Make<controls::Label>(page, 3690, 45, 2925, 285);
  Heading(*Label1, QStringLiteral("Media Paths"));
  MakeFolderList(lvwMediaPaths, page);
  // std::tie unpacks the three buttons in order: Add, Toggle, Delete.
  std::tie(cmdMLAdd, cmdMLToggle, cmdMLDelete) = MakeFolderButtons(page);
  cmdMLAdd->Click = [this] { cmdMLAdd_Click(); };
  cmdMLToggle->Click = [this] { cmdMLToggle_Click(); };
  cmdMLDelete->Click = [this] { cmdMLDelete_Click(); };
}

void frmConfig::BuildWatchFolders() {
  QWidget* page = &picOptionsArea(14);
  Label2.Load(0, page);
  Label2(0).Move(3690, 45, 2925, 285);
  Heading(Label2(0), QStringLiteral("Watch Folders"));
  // This is a first placement only; the box is moved again once the number box has its final
  // width.
  chkWFCount = Make<controls::CheckBox>(page, 8220, 105, 1980, 225);
  chkWFCount->setFont(controls::VbFont(kSansSerif, 8.25));
  chkWFCount->setCaption(QStringLiteral("Limit song count to:"));
  chkWFCount->Click = [this] { chkWFCount_Click(); };
  txtWFCount = Make<controls::TextBox>(page, 9915, 60, 495, 300);
  txtWFCount->setFont(controls::VbFont(kTahoma, 8.25));
  txtWFCount->setText(QStringLiteral("200"));
  // Our fonts are wider than the design's: the number box keeps its right
  // edge and grows to the left until five digits show whole (at its design
  // width 2000 showed as "000"), and the check box ends just before it.
  const double countWidth = std::max(495.0, txtWFCount->WidthFor(QStringLiteral("00000")));
  // With a width of 600 for "00000", the box spans 9810 to 10410; a width under 495 keeps it at
  // 9915.
  txtWFCount->Move(9915 + 495 - countWidth, 60, countWidth, 300);
  const double checkWidth = controls::PixelsToTwips(chkWFCount->sizeHint().width());
  // The check box's right edge ends 60 twips left of the number box, whatever the box's final
  // width.
  chkWFCount->Move(txtWFCount->Left() - 60 - checkWidth, 75, checkWidth, 285);
  MakeFolderList(lvwWatchFolders, page);
  std::tie(cmdWatchAdd, cmdWatchToggle, cmdWatchDel) = MakeFolderButtons(page);
  cmdWatchAdd->Click = [this] { cmdWatchAdd_Click(); };
  cmdWatchToggle->Click = [this] { cmdWatchToggle_Click(); };
  cmdWatchDel->Click = [this] { cmdWatchDel_Click(); };
}

void frmConfig::BuildStartUp() {
  QWidget* page = &picOptionsArea(18);
  for (int strip : {2, 3}) Picture1.Load(strip, page).setTransparent(true);
  Picture1(2).Move(30, 45, 10425, 375);
  // Label3 element 0 is loaded into the strip by hand, then given MakeLabel's caption style and
  // auto-size.
  Label3.Load(0, &Picture1(2));
  Label3(0).Move(60, 45, 4065, 240);
  Caption(Label3(0), QStringLiteral("Auto Run with Default Location Profile:"));
  Label3(0).setAutoSize(true);
  // The options here sit at top 75, while the Song Settings strip uses 60.
  optAutoRunProfileYes = MakeOption(&Picture1(2), QStringLiteral("Yes"), 7845, 75, 1215);
  optAutoRunProfileNo = MakeOption(&Picture1(2), QStringLiteral("No"), 9135, 75, 1200);
  Picture1(3).Move(30, 435, 10425, 375);
  Label6 = MakeLabel(&Picture1(3), QStringLiteral("Auto Run with Default Sound Card:"), 60, 45, 4065, 240);
  optAutoRunSoundYes = MakeOption(&Picture1(3), QStringLiteral("Yes"), 7845, 75, 1215);
  optAutoRunSoundNo = MakeOption(&Picture1(3), QStringLiteral("No"), 9135, 75, 1200);
}

}  // namespace player::settings
