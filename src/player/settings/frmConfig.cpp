// The settings window's frame: its controls, the load, the category switch,
// Close and the unload guard.
#include "player/settings/frmConfig.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

#include "frame/INI.h"
#include "frame/Trap.h"
#include "platform/Dialogs.h"
#include "platform/controls/VbFont.h"
#include "player/window/Knobs.h"
#include "player/window/frmPlayer.h"

namespace player::settings {
namespace {

// The number of pages loaded into picOptionsArea; only pages 0, 6, 8, 13, 14 and 18 are reached
// through a category.
constexpr int kPages = 20;

// The categories in list order, each with the page it shows.
struct Category {
  const char* caption;
  int page;
};
// The position in this array is the position in the category list, because LoadCatList adds the
// captions in this order. lstCategories_Click relies on it: position 3 maps to page 13.
constexpr Category kCategories[] = {{"Player Controls", 0}, {"Songs Settings", 6}, {"Playlists", 8},
                                    {"Media Paths", 13},    {"Watch Folder", 14},  {"Start Up", 18}};

void Fill(controls::ComboBox& list, std::initializer_list<const char*> items) {
  for (const char* item : items) list.AddItem(QString::fromLatin1(item));
}

}  // namespace

// BuildFrame comes first, so the category list, the pages of picOptionsArea and the two buttons
// exist before the page builders run.
frmConfig::frmConfig(frmPlayer& frm) : QDialog(&frm), frm_(frm) {
  setWindowTitle(QStringLiteral("Configuration Options"));
  // A tool window with a close box only, kept off the task bar.
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  // Sizes are given in twips and converted: 13755 by 6810 twips, fixed, so the window cannot be
  // resized.
  setFixedSize(controls::TwipsToPixels(13755), controls::TwipsToPixels(6810));
  platform::ApplyDialogStyle(*this);
  BuildFrame();
  BuildPlayerControls();
  BuildSongSettings();
  BuildPlaylists();
  BuildMediaPaths();
  BuildWatchFolders();
  BuildStartUp();
}

frmConfig::~frmConfig() = default;

void frmConfig::BuildFrame() {
  lstCategories.setFont(controls::VbFont(QStringLiteral("Impact"), 14.25));
  lstCategories.Move(60, 90, 3015, 5925);
  lstCategories.Click = [this] { lstCategories_Click(); };
  // All 20 pages are loaded at build time; Form_Load later places them and shows only one.
  for (int page = 0; page < kPages; ++page) picOptionsArea.Load(page).setTransparent(true);
  for (auto* button : {&cmdSave, &cmdClose}) {
    button->setFont(controls::VbFont(QStringLiteral("Impact"), 14.25));
    // Neither is the default or cancel button: Enter and Escape press neither.
    button->setAutoDefault(false);
  }
  cmdSave.setCaption(QStringLiteral("Save Settings"));
  cmdSave.Move(60, 6075, 2985, 690);
  cmdSave.Click = [this] { cmdSave_Click(); };
  cmdClose.setCaption(QStringLiteral("Close"));
  cmdClose.Move(11280, 6060, 2415, 705);
  cmdClose.Click = [this] { cmdClose_Click(); };
  // The category list comes first in the tab order: it has the focus at the start.
  setTabOrder(&lstCategories, &cmdSave);
  setTabOrder(&cmdSave, &cmdClose);
}

void frmConfig::Form_Load() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("Form_Load")};
  // The combo lists are filled before the settings load, since a stored choice is shown by finding
  // it among a list's items.
  t.step([&] { LoadCatList(); });
  t.step([&] { LoadCurrentSettings(); });
  t.step([&] { iPageCount = kPages; });
  for (int page = 0; page < iPageCount; ++page) {
    t.step([&] {
      controls::PictureBox& area = picOptionsArea(page);
      area.Move(3150, 90, 10545, 5925);
      // Only page iIndex, page 0 (Player Controls), shows at first, while no category is selected
      // in the list.
      area.setVisible(page == iIndex);
    });
  }
  // Set again once loading is done, so the close box, Alt+F4 and Escape are refused until Close
  // sets it to true.
  t.step([&] { bAllowUnload = false; });
  t.step([&] {
    // Centred on the primary screen; without one the window stays where it is, but the focus still
    // goes to the category list.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
      move(screen->geometry().center() - rect().center());
    lstCategories.setFocus();
  });
}

void frmConfig::LoadCatList() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("LoadCatList")};
  t.step([&] {
    for (const Category& category : kCategories) lstCategories.AddItem(QString::fromLatin1(category.caption));
  });
  t.step([&] { Fill(*cboAutoNewRemove, {"Never", "1 Week", "2 Weeks", "3 Weeks", "1 Month", "2 Months", "3 Months"}); });
  t.step([&] {
    Fill(*cboAutoToGeneral, {"Never", "10 Plays", "20 Plays", "30 Plays", "40 Plays", "50 Plays", "60 Plays",
                             "70 Plays", "80 Plays", "90 Plays", "100 Plays"});
  });
  t.step([&] { Fill(*cboPlayerLock, {"Never", "20 Seconds", "30 Seconds", "40 Seconds", "50 Seconds"}); });
  t.step([&] { Fill(*cboPlayerUnlock, {"Never", "70% Complete", "80% Complete", "90% Complete", "95% Complete"}); });
  t.step([&] { Fill(*cboRandomHelp, {"Yes", "No"}); });
}

void frmConfig::lstCategories_Click() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("lstCategories_Click")};
  // Every page is hidden first. A position outside the six categories, such as -1 with nothing
  // selected, leaves all pages hidden.
  const int position = lstCategories.ListIndex();
  for (int page = 0; page < kPages; ++page) t.step([&] { picOptionsArea(page).setVisible(false); });
  if (position < 0 || position >= static_cast<int>(std::size(kCategories))) return;
  t.step([&] { picOptionsArea(kCategories[position].page).setVisible(true); });
}

// Before Form_Load sets iPageCount, the loop does nothing. The category is selected only when page
// lies in 0..iPageCount-1, and only when the caption matches an item exactly; for example ("Songs
// Settings", 6) selects item 1 and shows page 6 alone.
void frmConfig::BringPageForward(const QString& caption, int page) {
  for (int index = 0; index < iPageCount; ++index) {
    if (index == page) {
      for (int item = 0; item < lstCategories.ListCount(); ++item) {
        if (lstCategories.List(item) != caption) continue;
        lstCategories.setListIndex(item);
        break;
      }
    }
    picOptionsArea(index).setVisible(index == page);
  }
}

void frmConfig::cmdClose_Click() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("cmdClose_Click")};
  t.step([&] { bAllowUnload = true; });
  t.step([&] { Unload(); });
  // Runs after the unload and outside the trap steps, so the main window is repainted once the
  // dialog is gone.
  RedrawMainWindow();
}

// Ends the modal run with Accepted; done does not check bAllowUnload, so the guard rests with the
// callers.
void frmConfig::Unload() { done(QDialog::Accepted); }

void frmConfig::RedrawMainWindow() {
  frame::Trap t{QStringLiteral("frmConfig"), QStringLiteral("RedrawMainWindow")};
  // Both pitch knobs draw from slider picture 0, at x 75 and 35, each at its own stored y; the
  // crossfader uses picture 2 at its stored x.
  t.step([&] { PaintKnob(frm_.picPitch(0), frm_.picSLider(0).Picture(), 75, frm_.iP1PitchY); });
  t.step([&] { PaintKnob(frm_.picPitch(1), frm_.picSLider(0).Picture(), 35, frm_.iP2PitchY); });
  t.step([&] { PaintKnob(*frm_.picCrossfade, frm_.picSLider(2).Picture(), frm_.iCrossfadeX, 0); });
  t.step([&] { frm_.PaintScrollBar(); });
}

void frmConfig::closeEvent(QCloseEvent* event) {
  // Ignoring the event keeps the window open against the close box and Alt+F4.
  if (!bAllowUnload) return event->ignore();
  QDialog::closeEvent(event);
}

// Escape: the window has no cancel button, and closes only through Close.
void frmConfig::reject() {
  if (bAllowUnload) QDialog::reject();
}

void frmConfig::WriteSetting(const QString& section, const QString& key, const QString& value, const QString& file) {
  // A successful write returns at once. A failed one marks the save failed and throws a
  // file-access error naming the key, section and file, such as "Could not save LIMITCOUNT of
  // [WATCH FOLDERS] in" followed by the file.
  if (modINIMod::WriteINI(section, key, value, file)) return;
  bSaveFailed = true;
  throw platform::VbError(platform::vbErrPathFileAccess,
                          QStringLiteral("Could not save %1 of [%2] in %3").arg(key, section, file));
}

void frmConfig::WriteFolders(const QString& file, const std::vector<lists::FolderRecord>& records) {
  // Any exception from the list writer marks the save failed and is rethrown unchanged to the
  // caller.
  try {
    lists::WriteFolderList(file, records);
  } catch (...) {
    bSaveFailed = true;
    throw;
  }
}

}  // namespace player::settings
