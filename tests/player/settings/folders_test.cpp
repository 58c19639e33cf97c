// The Media Paths and Watch Folder pages: the folder lists and the song
// limit.
#include <algorithm>

#include "frame/utilities/modBrowseForFolder.h"
#include "platform/listview/ListViewWidget.h"
#include "player/settings/ConfigSupport.h"
#include "player/support/ListClicks.h"

namespace player_test {
namespace {

// Adds to the settings fixture the two list files and readers of a folder list's rows and
// highlight, for tests that drive both pages through kPages.
class FoldersTest : public ConfigTest {
 protected:
  // These are the same files that kPages names; tests that touch one page only use them directly.
  QString MediaFile() { return Profile("config/options/medialists.vlm"); }
  QString WatchFile() { return Profile("config/options/watchfolders.vlm"); }

  // The rows (from 1) the list shows highlighted; its rows mark the same.
  static QList<int> Highlighted(controls::ListView& list) {
    // Pending events run first, so a selection change still queued reaches the view before its
    // rows are read.
    QCoreApplication::processEvents();
    QList<int> shown, marked;
    // The view counts rows from 0 and the list from 1, hence the +1; the sort puts the rows in the
    // ascending order that the marked rows are gathered in.
    for (const QModelIndex& index : list.View()->selectionModel()->selectedRows()) shown << index.row() + 1;
    std::sort(shown.begin(), shown.end());
    for (int row = 1; row <= list.ListItems.Count(); ++row)
      if (list.ListItems(row).Selected()) marked << row;
    // A mismatch fails the test, but the rows the view shows are still returned.
    EXPECT_EQ(marked, shown) << "the rows marked highlighted against the rows the list shows highlighted";
    return shown;
  }
  // The rows as "File Path|Scan", without their numbers.
  static QStringList Folders(controls::ListView& list) {
    QStringList rows;
    for (int row = 1; row <= list.ListItems.Count(); ++row)
      rows << list.ListItems(row).SubItems(1) + "|" + list.ListItems(row).SubItems(2);
    return rows;
  }
};

// The twin pages, each on its own list, buttons and file.
struct Page {
  const char* name;
  // Pointers to members let one test body reach either page's list and buttons as cfg.*p.list.
  controls::ListView frmConfig::*list;
  controls::CommandButton* frmConfig::*add;
  controls::CommandButton* frmConfig::*remove;
  controls::CommandButton* frmConfig::*toggle;
  const char* file;
  const char* category;
  // The picOptionsArea index that shows for the category, as ShownPages reports it.
  int page;
  // The message box text expected when a save finds this page's list empty.
  const char* refusal;
};
// The media page is 13 and the watch page 14; the empty-list test tells the watch page apart by
// that number.
const Page kPages[] = {
    {"media", &frmConfig::lvwMediaPaths, &frmConfig::cmdMLAdd, &frmConfig::cmdMLDelete, &frmConfig::cmdMLToggle,
     "config/options/medialists.vlm", "Media Paths", 13, "You need at least one media path!"},
    {"watch", &frmConfig::lvwWatchFolders, &frmConfig::cmdWatchAdd, &frmConfig::cmdWatchDel, &frmConfig::cmdWatchToggle,
     "config/options/watchfolders.vlm", "Watch Folder", 14, "You need at least one watch folder!"},
};

TEST_F(FoldersTest, AListLoadsEditsAndSavesBackOnBothPages) {
  for (const Page& p : kPages) {
    SCOPED_TRACE(p.name);
    // Each round rewrites both list files and the move destination, so the other page's list is
    // valid and the save is accepted; p.file is then overwritten below.
    StoreSavableSettings();
    const QString a = Folder(QString(p.name) + "/a"), b = Folder(QString(p.name) + "/b"), c = Folder(QString(p.name) + "/c");
    // An empty flag loads as "Yes"; another tool's "yes" stays as it is.
    WriteFile(Profile(p.file), ("\"" + a + "\",\"\"\r\n\"" + b + "\",\"yes\"\r\n\"" + c + "\",\"No\"\r\n").toUtf8());
    WithConfig([&](frmConfig& cfg) {
      controls::ListView& list = cfg.*p.list;
      ClickCategory(cfg, p.category);
      EXPECT_EQ(Rows(list), (QStringList{"1|" + a + "|Yes", "2|" + b + "|yes", "3|" + c + "|No"}));
      SelectRow(list, 2);
      Click(*(cfg.*p.toggle));  // anything but "Yes" becomes "Yes"
      SelectRow(list, 1);
      // Row 1 reads "Yes", so toggling it turns it to "No".
      Click(*(cfg.*p.toggle));
      SelectRow(list, 3);
      Click(*(cfg.*p.remove));
      // The next folder picker answers with a, which Add appends as row 3 flagged "Yes", after c
      // has gone.
      dialogs.ExpectFolder(a);
      Click(*(cfg.*p.add));  // the same folder twice is two rows
      EXPECT_EQ(Rows(list), (QStringList{"1|" + a + "|No", "2|" + b + "|Yes", "3|" + a + "|Yes"}));
      SelectRow(list, 2);
      // Removing row 2 renumbers the row below it: the second a becomes row 2.
      Click(*(cfg.*p.remove));
      EXPECT_EQ(Rows(list), (QStringList{"1|" + a + "|No", "2|" + a + "|Yes"}));
      Click(cfg.cmdSave);
    });
    // One record per row in list order: the quoted path, a comma, the quoted flag and CRLF, with
    // no row number.
    EXPECT_EQ(ReadFile(Profile(p.file)), ("\"" + a + "\",\"No\"\r\n\"" + a + "\",\"Yes\"\r\n").toUtf8());
    WithConfig([&](frmConfig& cfg) { EXPECT_EQ(Rows(cfg.*p.list), (QStringList{"1|" + a + "|No", "2|" + a + "|Yes"})); });
  }
}

// Toggle and Delete Selected act on the row the list shows highlighted:
// the first once the page opens, then a clicked one, and after Add Path
// whichever row the list shows highlighted then.
TEST_F(FoldersTest, ToggleAndDeleteActOnTheHighlightedRow) {
  for (const Page& p : kPages) {
    SCOPED_TRACE(p.name);
    StoreSavableSettings();
    const QString a = Folder(QString(p.name) + "/a"), b = Folder(QString(p.name) + "/b"),
                  c = Folder(QString(p.name) + "/c"), d = Folder(QString(p.name) + "/d");
    WriteFile(Profile(p.file),
              ("\"" + a + "\",\"Yes\"\r\n\"" + b + "\",\"Yes\"\r\n\"" + c + "\",\"Yes\"\r\n").toUtf8());
    WithConfig([&](frmConfig& cfg) {
      controls::ListView& list = cfg.*p.list;
      ClickCategory(cfg, p.category);
      // Right after the page opens, row 1 is highlighted without any click.
      EXPECT_EQ(Highlighted(list), QList<int>{1});
      Click(*(cfg.*p.toggle));
      EXPECT_EQ(Rows(list), (QStringList{"1|" + a + "|No", "2|" + b + "|Yes", "3|" + c + "|Yes"}));
      // The highlight stays on row 1 after the toggle, so Delete removes a.
      Click(*(cfg.*p.remove));
      EXPECT_EQ(Rows(list), (QStringList{"1|" + b + "|Yes", "2|" + c + "|Yes"}));
      // After the removal, the highlight falls to the new row 1.
      EXPECT_EQ(Highlighted(list), QList<int>{1});
      // A real click, not SelectRow, moves the highlight here.
      ClickRow(list, 2);
      Click(*(cfg.*p.toggle));
      EXPECT_EQ(Rows(list), (QStringList{"1|" + b + "|Yes", "2|" + c + "|No"}));

      // The test does not fix which row Add leaves highlighted; the expected list is whatever
      // remains once every highlighted row is removed.
      dialogs.ExpectFolder(d);
      Click(*(cfg.*p.add));
      QStringList left = Folders(list);
      // b, c and the added d.
      ASSERT_EQ(left.size(), 3);
      const QList<int> highlighted = Highlighted(list);
      // Going from the highest row down keeps the lower rows' indices valid; Highlighted returns
      // them sorted ascending.
      for (qsizetype k = highlighted.size(); k-- > 0;) left.removeAt(highlighted[k] - 1);
      Click(*(cfg.*p.remove));
      EXPECT_EQ(Folders(list), left);
    });
  }
}

TEST_F(FoldersTest, WithoutASelectedRowDeleteAndToggleDoNothing) {
  StoreSavableSettings();
  for (const Page& p : kPages) {
    // WithConfig closes the window with Close, not Save, so both rounds start from the same files.
    WithConfig([&](frmConfig& cfg) {
      controls::ListView& list = cfg.*p.list;
      const QStringList before = Rows(list);
      // With no selected row, neither button has a row to act on.
      list.setSelectedItem(std::nullopt);
      Click(*(cfg.*p.remove));
      Click(*(cfg.*p.toggle));
      EXPECT_EQ(Rows(list), before) << p.name;
    });
  }
}

TEST_F(FoldersTest, AnEmptyListIsRefusedAndItsFileKept) {
  for (const Page& p : kPages) {
    SCOPED_TRACE(p.name);
    StoreSavableSettings();
    // A stored limit that differs from the one typed below shows whether the refused save wrote
    // the limit.
    SetProfile("WATCH FOLDERS", "LIMITCOUNTNUM", "77");
    const QByteArray kept = ReadFile(Profile(p.file));
    dialogs.ExpectMsgBox(p.refusal);
    WithConfig([&](frmConfig& cfg) {
      controls::ListView& list = cfg.*p.list;
      // StoreSavableSettings leaves one folder in each list, so removing row 1 empties it.
      SelectRow(list, 1);
      Click(*(cfg.*p.remove));
      // The limit is typed while another page shows, so the refusal must bring the window back to
      // the empty list's page.
      ClickCategory(cfg, "Start Up");
      Type(*cfg.txtWFCount, "300");
      Click(cfg.cmdSave);
      // The refused save leaves the window open, showing only the empty list's page with its
      // category picked.
      EXPECT_TRUE(cfg.isVisible());
      EXPECT_EQ(ShownPages(cfg), QList<int>{p.page});
      EXPECT_EQ(cfg.lstCategories.Text(), p.category);
    });
    EXPECT_TRUE(dialogs.AllUsed());
    // The list file keeps its bytes from before the save.
    EXPECT_EQ(ReadFile(Profile(p.file)), kept);
    // An empty watch list writes none of its page: nor the limit.
    EXPECT_EQ(ReadProfile("WATCH FOLDERS", "LIMITCOUNTNUM"), p.page == 14 ? "77" : "300");
  }
}

TEST_F(FoldersTest, ThePickerStartsWhereTheLastOneEnded) {
  StoreSavableSettings();
  const QString music = Folder("music");
  WithConfig([&](frmConfig& cfg) {
    // An empty answer stands for a cancelled pick; no row is added.
    dialogs.ExpectFolder("");
    Click(*cfg.cmdMLAdd);
    EXPECT_EQ(modBrowseForFolder::sStartFolder, Home()) << "the home folder stands for the first default";
    EXPECT_EQ(ReadProfile("BROWSEPATHS", "LASTBROWSETO"), "") << "a cancelled pick empties it";
    EXPECT_EQ(cfg.lvwMediaPaths.ListItems.Count(), 1);
    dialogs.ExpectFolder(music);
    Click(*cfg.cmdWatchAdd);
    EXPECT_EQ(modBrowseForFolder::sStartFolder, "");
    EXPECT_EQ(ReadProfile("BROWSEPATHS", "LASTBROWSETO"), music);
    // The root folder is accepted and listed as "/".
    dialogs.ExpectFolder("/");
    Click(*cfg.cmdMLAdd);
    EXPECT_EQ(modBrowseForFolder::sStartFolder, music);
    EXPECT_EQ(Rows(cfg.lvwMediaPaths).last(), "2|/|Yes");
  });
  EXPECT_TRUE(dialogs.AllUsed());
}

// A double quote or a line break in a folder's path would end its value or
// its record early in the list file: such a folder is refused at Add.
TEST_F(FoldersTest, AFolderThatWouldBreakTheListFileIsRefusedAtAdd) {
  StoreSavableSettings();
  // Both folders are made on disk, so the picker returns real paths.
  for (const QString& bad : {Folder("say \"hi\""), Folder("two\nlines")}) {
    WithConfig([&](frmConfig& cfg) {
      dialogs.ExpectFolder(bad);
      dialogs.ExpectMsgBox("cannot be listed");
      Click(*cfg.cmdWatchAdd);
      // Only the folder from StoreSavableSettings remains.
      EXPECT_EQ(cfg.lvwWatchFolders.ListItems.Count(), 1);
      Click(cfg.cmdSave);
    });
    EXPECT_TRUE(dialogs.AllUsed());
    // The saved file holds that one record and nothing of the refused folder.
    EXPECT_EQ(ReadFile(WatchFile()).count("\r\n"), 1);
  }
}

TEST_F(FoldersTest, TheSongLimitLoadsAsStored) {
  StoreSavableSettings();
  const struct {
    const char* limitCount;  // nullptr: no such key
    const char* number;
    bool ticked;
    const char* shown;
  } cases[] = {
      {nullptr, nullptr, true, "200"}, {"True", "350", true, "350"}, {"true", "40", true, "40"},
      {"TRUE", "", true, ""},          {"False", "500", false, "200"}, {"No", "500", false, "200"},
      {"0", "500", false, "200"},      {"", "500", false, "200"},
  };
  // A missing key ticks the box with 200. "True" ticks it in any letter case and shows the stored
  // number, an empty one too. Any other value unticks it and shows 200, whatever the number.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.limitCount ? c.limitCount : "(missing)");
    // Deleting the whole section keeps an earlier case's keys from reaching this one.
    modINIMod::DeleteINISection("WATCH FOLDERS", frame::ProfileSettingsFile());
    if (c.limitCount) SetProfile("WATCH FOLDERS", "LIMITCOUNT", c.limitCount);
    if (c.number) SetProfile("WATCH FOLDERS", "LIMITCOUNTNUM", c.number);
    WithConfig([&](frmConfig& cfg) {
      EXPECT_EQ(cfg.chkWFCount->Value() == controls::vbChecked, c.ticked);
      EXPECT_EQ(cfg.txtWFCount->isEnabled(), c.ticked);
      EXPECT_EQ(cfg.txtWFCount->Text(), c.shown);
    });
  }
}

TEST_F(FoldersTest, TheLimitBoxFollowsItsTickAndIsSavedAsTyped) {
  StoreSavableSettings();
  SetProfile("WATCH FOLDERS", "LIMITCOUNT", "False");
  SetProfile("WATCH FOLDERS", "LIMITCOUNTNUM", "500");
  // The unticked box shows 200, not the stored 500, and a save writes what it shows.
  WithConfig([&](frmConfig& cfg) { Click(cfg.cmdSave); });
  EXPECT_EQ(ReadProfile("WATCH FOLDERS", "LIMITCOUNT"), "False");
  EXPECT_EQ(ReadProfile("WATCH FOLDERS", "LIMITCOUNTNUM"), "200");

  WithConfig([&](frmConfig& cfg) {
    // Ticking enables the box with the 200 it showed.
    Click(*cfg.chkWFCount);
    EXPECT_TRUE(cfg.txtWFCount->isEnabled());
    EXPECT_EQ(cfg.txtWFCount->Text(), "200");
    Type(*cfg.txtWFCount, "350");
    // Unticking disables the box but keeps 350, which a second tick shows again.
    Click(*cfg.chkWFCount);
    EXPECT_FALSE(cfg.txtWFCount->isEnabled());
    Click(*cfg.chkWFCount);
    EXPECT_EQ(cfg.txtWFCount->Text(), "350");
    Click(cfg.cmdSave);
  });
  EXPECT_EQ(ReadProfile("WATCH FOLDERS", "LIMITCOUNT"), "True");
  EXPECT_EQ(ReadProfile("WATCH FOLDERS", "LIMITCOUNTNUM"), "350");
}

TEST_F(FoldersTest, AMissingListFileOpensAnEmptyPage) {
  StoreSavableSettings();
  // One file is missing and the other is empty; both open as empty lists.
  QFile::remove(MediaFile());
  WriteFile(WatchFile(), "");
  WithConfig([&](frmConfig& cfg) {
    EXPECT_EQ(cfg.lvwMediaPaths.ListItems.Count(), 0);
    EXPECT_EQ(cfg.lvwWatchFolders.ListItems.Count(), 0);
  });
  // Opening the window asks nothing about the empty lists; only a save refuses them.
  EXPECT_TRUE(dialogs.Boxes().empty());
}

}  // namespace
}  // namespace player_test
