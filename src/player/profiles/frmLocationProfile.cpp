// The location-profile window: its controls and pictures, its load, the
// profile list and its file, moving a row to the top, deleting a profile,
// the press looks of its buttons and its modal show.
#include "player/profiles/frmLocationProfile.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <filesystem>

#include "frame/INI.h"
#include "frame/PathNames.h"
#include "frame/SettingsFiles.h"
#include "frame/Trap.h"
#include "frame/frmMenu.h"
#include "frame/startup/StartupVariables.h"
#include "platform/Dialogs.h"
#include "platform/Events.h"
#include "platform/VbError.h"
#include "platform/controls/VbFont.h"
#include "platform/listview/ListViewWidget.h"
#include "platform/listview/StoredWidth.h"
#include "player/profiles/ProfileListFile.h"
#include "player/profiles/ProfilePictures.h"
#include "player/profiles/ProfileRoot.h"

using platform::dialogs;

namespace {

const QString kObject = QStringLiteral("frmLocationProfile");

// Behind the rounded corners of the pictures: the dark of the backdrop, so
// the window shows no light corners of its own.
constexpr long kBackdrop = 0x00201C1A;

}  // namespace

frmLocationProfile::frmLocationProfile(QWidget* parent)
    : QWidget(parent),
      Picture1(this),
      picCreate(&Picture1), picDelete(&Picture1), picBackup(&Picture1), picWhat(&Picture1),
      picChangeLoc(&Picture1), picLoad(&Picture1), picCancel(&Picture1),
      chkDefault(&Picture1),
      picCreateNew(&Picture1),
      lblName(&picCreateNew), lblWatch(&picCreateNew), lblMedia(&picCreateNew),
      txtNewProfileName(&picCreateNew), txtWatchFolder(&picCreateNew), txtMediaPath(&picCreateNew),
      lblBrowseForWatch(&picCreateNew), lblBrowseForMedia(&picCreateNew),
      cboErrorOptions(&picCreateNew), chkLogPlays(&picCreateNew),
      imgImages(profiles::kProfileButtonsTable) {
  profiles::RegisterProfilePictures();
  setWindowTitle(QStringLiteral("Velmora - Location Profiles"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  layOut();
  connectEvents();
}

frmLocationProfile::~frmLocationProfile() = default;

void frmLocationProfile::layOut() {
  resize(535, 294);
  Picture1.Move(0, 0, 8025, 4440);
  Picture1.setBackColor(0x00C0E0FF);
  Picture1.setPicture(pictures::Picture(profiles::kProfileBackTable, 1));
  drawBackdrop();

  lstvwProfiles.setName(QStringLiteral("lstvwProfiles"));
  lstvwProfiles.ColumnHeaders.Add(QStringLiteral("Num"), 0);
  // The designed widths, in the list's stored unit: the three columns fill
  // the list's 6120 twips.
  lstvwProfiles.ColumnHeaders.Add(QStringLiteral("Name"), controls::StoredWidthToTwips(6068));
  lstvwProfiles.ColumnHeaders.Add(QStringLiteral("Last Used"), controls::StoredWidthToTwips(2337));
  lstvwProfiles.ColumnHeaders.Add(QStringLiteral("Created"), controls::StoredWidthToTwips(2337));
  lstvwProfiles.setForeColor(controls::vbWhite);
  lstvwProfiles.setBackColor(controls::vbBlack);
  lstvwProfiles.setFullRowSelect(true);
  lstvwProfiles.setHideSelection(false);
  lstvwProfiles.setLabelEdit(false);
  lstvwProfiles.View(&Picture1)->Move(150, 930, 6120, 2670);

  const std::pair<controls::PictureBox*, QRect> buttons[] = {
      {&picCreate, {423, 61, 103, 30}},    {&picDelete, {423, 93, 103, 30}},
      {&picBackup, {422, 146, 103, 30}},   {&picWhat, {422, 178, 103, 30}},
      {&picChangeLoc, {422, 210, 103, 30}}, {&picLoad, {134, 243, 150, 45}},
      {&picCancel, {277, 243, 150, 45}}};
  for (const auto& [box, at] : buttons) {
    box->Move(at.x() * 15, at.y() * 15, at.width() * 15, at.height() * 15);
    box->setBackColor(kBackdrop);
  }
  setLook(picCreate, 1);
  setLook(picDelete, 3);
  setLook(picBackup, 19);
  setLook(picWhat, 5);
  setLook(picChangeLoc, 9);
  setLook(picLoad, 11);
  setLook(picCancel, 15);

  chkDefault.Move(180, 3630, 1440, 345);
  chkDefault.setCaption(QStringLiteral("Default?"));
  chkDefault.setStyleSheet(QStringLiteral("color: white;"));
  layOutCreatePanel();
}

void frmLocationProfile::layOutCreatePanel() {
  picCreateNew.Move(150, 930, 6120, 2670);
  picCreateNew.setBackColor(0x00302820);
  const std::tuple<controls::Label*, controls::TextBox*, QString, int> rows[] = {
      {&lblName, &txtNewProfileName, QStringLiteral("Profile Name:"), 300},
      {&lblWatch, &txtWatchFolder, QStringLiteral("Watch Folder:"), 1020},
      {&lblMedia, &txtMediaPath, QStringLiteral("Media Path:"), 1740}};
  for (const auto& [label, box, caption, top] : rows) {
    label->Move(240, top, 5400, 255);
    label->setCaption(caption);
    label->setForeColor(controls::vbWhite);
    label->setBackStyle(controls::vbTransparent);
    box->Move(240, top + 300, 5160, 315);
  }
  txtNewProfileName.setFixedWidth(txtNewProfileName.width());
  for (controls::Label* browse : {&lblBrowseForWatch, &lblBrowseForMedia}) {
    browse->setCaption(QStringLiteral("<<"));
    browse->setForeColor(controls::vbWhite);
    browse->setBackStyle(controls::vbTransparent);
    browse->setCursor(Qt::PointingHandCursor);
  }
  lblBrowseForWatch.Move(5490, 1320, 450, 315);
  lblBrowseForMedia.Move(5490, 2040, 450, 315);
  // The error method of a new profile is always the first; a profile's
  // method is changed from the list's right-click menu.
  cboErrorOptions.Move(240, 2300, 3000, 315);
  cboErrorOptions.hide();
  chkLogPlays.setCaption(QStringLiteral("Log Plays"));
  chkLogPlays.hide();
  picCreateNew.hide();
}

// The backdrop's title and its explanation, which the list covers while it
// is shown and What is This? brings into view.
void frmLocationProfile::drawBackdrop() {
  Picture1.setForeColor(controls::vbWhite);
  Picture1.setFont(QStringLiteral("Impact"), 18, false);
  Picture1.CurrentX = 150;
  Picture1.CurrentY = 120;
  Picture1.Print(QStringLiteral("Velmora Profiles"));
  Picture1.setFont(QStringLiteral("Tahoma"), 8.25, false);
  const QString lines[] = {
      QStringLiteral("You need one location profile to run the player. Make it the default"),
      QStringLiteral("and you will not have to choose a location at every start."),
      QString(),
      QStringLiteral("A DJ who plays in several places can keep one profile per location,"),
      QStringLiteral("each with its own play statistics and lists."),
      QString(),
      QStringLiteral("The profile root is a folder on your system in which every profile"),
      QStringLiteral("is stored in a folder of its own."),
  };
  Picture1.CurrentY = 1000;
  for (const QString& line : lines) {
    Picture1.CurrentX = 180;
    Picture1.Print(line);
  }
}

void frmLocationProfile::connectEvents() {
  picCreate.Click = [this] { picCreate_Click(); };
  picDelete.Click = [this] { picDelete_Click(); };
  picBackup.Click = [this] { picBackup_Click(); };
  picWhat.Click = [this] { picWhat_Click(); };
  picChangeLoc.Click = [this] { picChangeLoc_Click(); };
  picLoad.Click = [this] { picLoad_Click(); };
  picCancel.Click = [this] { picCancel_Click(); };
  lblBrowseForWatch.Click = [this] { lblBrowseForWatch_Click(); };
  lblBrowseForMedia.Click = [this] { lblBrowseForMedia_Click(); };
  lstvwProfiles.MouseDown = [this](int b, int s, float x, float y) { lstvwProfiles_MouseDown(b, s, x, y); };
  lstvwProfiles.KeyDown = [this](int& KeyCode, int&) {
    if (KeyCode == 13) picLoad_Click();
  };

  // Press looks: a one-look button always; a two-look button only from the
  // normal picture of one of its looks.
  auto oneLook = [this](controls::PictureBox& box, int down, int up) {
    box.MouseDown = [this, &box, down](int, int, float, float) { setLook(box, down); };
    box.MouseUp = [this, &box, up](int, int, float, float) { setLook(box, up); };
  };
  oneLook(picCreate, 2, 1);
  oneLook(picDelete, 4, 3);
  oneLook(picChangeLoc, 10, 9);
  oneLook(picBackup, 20, 19);
  auto twoLooks = [this](controls::PictureBox& box, int first, int second) {
    box.MouseDown = [this, &box, first, second](int, int, float, float) {
      if (hasLook(box, first)) setLook(box, first + 1);
      else if (hasLook(box, second)) setLook(box, second + 1);
    };
    box.MouseUp = [this, &box, first, second](int, int, float, float) {
      if (hasLook(box, first + 1)) setLook(box, first);
      else if (hasLook(box, second + 1)) setLook(box, second);
    };
  };
  twoLooks(picWhat, 5, 7);
  twoLooks(picLoad, 11, 13);
  twoLooks(picCancel, 15, 17);
}

bool frmLocationProfile::hasLook(const controls::PictureBox& box, int picture) const {
  return box.Picture() == imgImages.ListImages(picture).Picture;
}

void frmLocationProfile::setLook(controls::PictureBox& box, int picture) {
  box.setPicture(imgImages.ListImages(picture).Picture);
}

// The list and the buttons around it, which the other modes hide.
void frmLocationProfile::showListControls(bool on) {
  for (QWidget* w : std::initializer_list<QWidget*>{&picWhat, &picCreate, &picDelete, &picLoad, &picBackup,
                                                     &chkDefault, &picChangeLoc})
    w->setVisible(on);
  lstvwProfiles.setVisible(on);
}

void frmLocationProfile::Form_Load() {
  frame::Trap t{kObject, QStringLiteral("Form_Load")};
  t.step([&] {
    setLook(picWhat, 5);
    setLook(picLoad, 11);
    setLook(picCancel, 15);
  });
  t.step([&] {
    cboErrorOptions.Clear();
    for (const char* method : {"Log Errors and Notify Me", "Just Log Errors", "Just Notify Me",
                               "Don't even tell me about VLM errors!"})
      cboErrorOptions.AddItem(QString::fromUtf8(method));
    cboErrorOptions.setListIndex(0);
  });
  // A first start has no root yet and asks for one, as a root lost does.
  QString stored;
  t.step([&] {
    stored = modINIMod::ReadINI(QStringLiteral("PROFILE"), QStringLiteral("LOCATIONPROFILEROOT"),
                                QStringLiteral("N/A"), frame::GlobalSettingsFile());
  });
  const std::optional<QString> root = profiles::UsableRoot(stored);
  if (!root) {
    bRootMissing = true;
    t.step([&] {
      dialogs().MsgBox(QStringLiteral("You need to set the 'Location Profile Root'"), platform::vbCritical,
                       QStringLiteral("Setting Needed"));
    });
    for (QWidget* w : std::initializer_list<QWidget*>{&picWhat, &picCreate, &picDelete, &picLoad})
      w->hide();
    lstvwProfiles.setVisible(false);
    picBackup.hide();
    chkDefault.hide();
    return;
  }
  modVariables::sProfileRoot = *root;
  t.step([&] { LoadProfileList(); });
}

void frmLocationProfile::LoadProfileList() {
  frame::Trap t{kObject, QStringLiteral("LoadProfileList")};
  const QString path = profiles::ProfileListFile(modVariables::sProfileRoot);
  if (!QFileInfo(path).isFile()) return;
  std::vector<profiles::ProfileRecord> records;
  // A list that cannot be read keeps the rows it has: an empty list would
  // be saved over the file at the next change.
  if (!t.step([&] { records = profiles::ReadProfileList(path); }) || t.left()) return;
  lstvwProfiles.ListItems.Clear();
  for (const profiles::ProfileRecord& r : records) {
    controls::ListItem row = lstvwProfiles.ListItems.Add(QString::number(lstvwProfiles.ListItems.Count() + 1));
    row.setSubItems(1, r.Name);
    row.setSubItems(2, r.LastUsed);
    row.setSubItems(3, r.Created);
  }
  if (lstvwProfiles.ListItems.Count() > 0) lstvwProfiles.setSelectedItem(lstvwProfiles.ListItems(1));
}

void frmLocationProfile::SaveProfileList() {
  frame::Trap t{kObject, QStringLiteral("SaveProfileList")};
  std::vector<profiles::ProfileRecord> records;
  for (int k = 1; k <= lstvwProfiles.ListItems.Count(); ++k) {
    const controls::ListItem row = lstvwProfiles.ListItems(k);
    records.push_back({row.SubItems(1), row.SubItems(2), row.SubItems(3)});
  }
  t.step([&] { profiles::WriteProfileList(profiles::ProfileListFile(modVariables::sProfileRoot), records); });
}

void frmLocationProfile::ReNumberList(controls::ListView& list) {
  frame::Trap t{kObject, QStringLiteral("ReNumberList")};
  for (int k = 1; k <= list.ListItems.Count(); ++k) list.ListItems(k).setText(QString::number(k));
}

std::optional<std::pair<int, QString>> frmLocationProfile::selectedProfile() {
  const std::optional<controls::ListItem> selected = lstvwProfiles.SelectedItem();
  if (lstvwProfiles.ListItems.Count() == 0 || !selected) return std::nullopt;
  const int k = selected->Text().toInt();
  if (k < 1 || k > lstvwProfiles.ListItems.Count()) return std::nullopt;
  return std::pair{k, lstvwProfiles.ListItems(k).SubItems(1)};
}

void frmLocationProfile::SendSongToTopList() {
  frame::Trap t{kObject, QStringLiteral("SendSongToTopList")};
  const auto selected = selectedProfile();
  if (!selected) return;
  const int k = selected->first;
  if (k > 1) {
    const controls::ListItem moved = lstvwProfiles.ListItems(k);
    const QString kept[] = {moved.SubItems(1), moved.SubItems(2), moved.SubItems(3)};
    for (int j = k; j >= 2; --j)
      for (int c = 1; c <= 3; ++c)
        lstvwProfiles.ListItems(j).setSubItems(c, lstvwProfiles.ListItems(j - 1).SubItems(c));
    for (int c = 1; c <= 3; ++c) lstvwProfiles.ListItems(1).setSubItems(c, kept[c - 1]);
  }
  const controls::ListItem top = lstvwProfiles.ListItems(1);
  lstvwProfiles.setSelectedItem(top);
  top.EnsureVisible();
  lstvwProfiles.SetFocus();
}

// Deletes the profile folder at `path` with everything in it. Only a folder
// directly under the profile root is removed, and a link is removed as a
// link, never followed: a name read from the list can reach nothing else.
void frmLocationProfile::DeleteFile(const QString& path) {
  frame::Trap t{kObject, QStringLiteral("DeleteFile")};
  const QFileInfo info(path);
  if (!info.exists() && !info.isSymLink()) return;
  const QString root = QDir::cleanPath(modVariables::sProfileRoot);
  if (QDir::cleanPath(info.absolutePath()) != root || !frame::IsPlainFolderName(info.fileName())) return;
  t.step([&] {
    std::error_code error;
    std::filesystem::remove_all(std::filesystem::path(path.toStdString()), error);
    // A folder that stays, whole or in part, is told. Its row goes all the
    // same (what is left may no longer be a whole profile to load), but
    // without a word the DJ would take the profile and its data for gone
    // while its lists, settings and songs' data stay on the disk.
    if (error)
      throw platform::VbError(75, QStringLiteral("Path/File access error: ") + QString::fromStdString(error.message()));
  });
}

void frmLocationProfile::picDelete_Click() {
  frame::Trap t{kObject, QStringLiteral("picDelete_Click")};
  const auto selected = selectedProfile();
  if (!selected) return;
  const auto [k, name] = *selected;
  const int first = dialogs().MsgBox(QStringLiteral("Do you want to remove ALL profile settings?"),
                                     platform::vbYesNoCancel | platform::vbCritical, QStringLiteral("Delete Profile"));
  if (first == platform::vbCancel) return;
  const int second = dialogs().MsgBox(QStringLiteral("Are you sure you want to DELETE this profile?\n\n") + name,
                                      platform::vbYesNo | platform::vbCritical, QStringLiteral("Delete Profile"));
  if (second != platform::vbYes) return;
  // The folder removed is the one named when the DJ was asked, and only a
  // plain name under the root names one.
  if (first == platform::vbYes) {
    if (const std::optional<QString> folder = profiles::ProfileFolder(modVariables::sProfileRoot, name))
      DeleteFile(*folder);
  }
  lstvwProfiles.ListItems.Remove(k);
  ReNumberList(lstvwProfiles);
  if (lstvwProfiles.ListItems.Count() > 0)
    lstvwProfiles.setSelectedItem(lstvwProfiles.ListItems(std::min(k, lstvwProfiles.ListItems.Count())));
  SaveProfileList();
}

void frmLocationProfile::ShowModal() {
  Form_Load();
  loaded_ = true;
  modal_.Run(*this);
}

void frmLocationProfile::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (loaded_) dialogs().EndProgram(0);
}

void frmLocationProfile::unload() {
  loaded_ = false;
  hide();
  modal_.End();
}
