// Every list that a command acts on, reached as the DJ reaches it: the row
// the list names as selected is the row it shows highlighted, in its rows
// and in its window, after it is filled, after a removal through the
// command's own control, and while it takes the keyboard focus and gives
// it up.
#include <QDir>
#include <QEvent>
#include <QTest>
#include <functional>
#include <memory>
#include <set>

#include "lists/SavedPlaylistNames.h"
#include "platform/listview/ListViewWidget.h"
#include "player/organiser/MoveState.h"
#include "player/profiles/ProfileListFile.h"
#include "player/profiles/frmLocationProfile.h"
#include "player/settings/ConfigSupport.h"

namespace player_test {
namespace {

using controls::ListView;
using player::frmPlayer;

constexpr int kSearchPage = 0, kLibraryPage = 1, kMostPlayedPage = 2, kDJPage = 3, kAutoDJPage = 4, kRequestsPage = 5,
              kWatchPage = 6, kNotesPage = 7, kFavoritesPage = 8, kNewSongsPage = 9;
// Buttons of the main window: the list commands, the question box's Yes,
// the next-list arrow.
constexpr int kRemove = 5, kMore = 8, kYes = 102, kManageWatchList = 107, kSavedPlaylists = 109,
              kRemoveSavedPlaylist = 112, kNextList = 145;
// The notes page's Remove label.
constexpr int kRemoveNote = 5;
// The move panel's buttons: one song and all songs across, one song back.
constexpr int kMoveOne = 0, kMoveAll = 1, kMoveOneBack = 3;

// Counts the focus-in events a widget receives.
class FocusIns : public QObject {
 public:
  explicit FocusIns(QWidget& widget) { widget.installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) ++count;
    return false;
  }
};

class SelectedRowTest : public ConfigTest {
 public:
  // What a case does with its list once it is filled and on show.
  using Moments = std::function<void(ListView&)>;
  using ConfigTest::Click;
  using ConfigTest::Window;

  // The main window loaded over list files of three songs each, shown and
  // active, its ticks held.
  frmPlayer& Player() {
    if (!playerReady_) {
      playerReady_ = true;
      WriteLists();
      frmPlayer& frm = Loaded();
      HoldTheTicks(frm);
      frm.show();
      frm.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&frm));
    }
    return Window();
  }

  // The main window with page `page` on show, reached with the next-list arrow.
  frmPlayer& OnPage(int page) {
    frmPlayer& frm = Player();
    for (int presses = 0; frm.iViewPLIndex != page && presses <= 11; ++presses) Press(kNextList);
    EXPECT_EQ(frm.iViewPLIndex, page);
    return frm;
  }

  void Press(int button) { ClickButton(Window(), button); }

  // A search in the first slot that finds every song: ".mp3" as text ("="
  // before it), which every path holds, typed into its box and sent with
  // Enter.
  void SearchEverySong() {
    frmPlayer& frm = OnPage(kSearchPage);
    controls::TextBox& box = frm.txtSearchBox(0);
    QWidget& target = box.isVisible() ? static_cast<QWidget&>(box) : frm.lblSearches(0);
    QTest::mouseClick(&target, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(box.hasFocus());
    for (QChar c : QStringLiteral("=.mp3")) QTest::keyClick(frm.windowHandle(), c.toLatin1());
    QTest::keyClick(frm.windowHandle(), Qt::Key_Return);
  }

  void ClickLabel(controls::Label& label) {
    QTest::mouseClick(&label, Qt::LeftButton, {}, label.rect().center());
    QCoreApplication::processEvents();
  }

  // More > Manage Watch List, and the move panel's buttons.
  void OpenMovePanel() {
    Player();
    Press(kMore);
    Press(kManageWatchList);
    ASSERT_TRUE(Window().picWatchList->isVisible());
  }
  void MoveButton(int index) {
    controls::PictureBox& box = Window().picMSButtons(index);
    QTest::mouseClick(&box, Qt::LeftButton, {}, Centre(box));
  }
  ListView& MoveList(int index) { return player::organiser::lstvwMoveSongs(Window(), index); }

  // The settings window opened with Config Options, on the page of `category`.
  void OnConfigPage(const QString& category, const std::function<void(frmConfig&)>& body) {
    Player();
    WithConfig([&](frmConfig& cfg) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(&cfg));
      ClickCategory(cfg, category);
      body(cfg);
    });
  }

  // The location-profile window over a root holding three profiles.
  frmLocationProfile& ProfileWindow() {
    const QString root = TempFolder() + "profiles/";
    QDir().mkpath(root);
    modINIMod::WriteINI("PROFILE", "LOCATIONPROFILEROOT", root, frame::GlobalSettingsFile());
    profiles::WriteProfileList(root + "profiles.vlm", {{"Club", "", ""}, {"Home", "", ""}, {"Radio", "", ""}});
    profileWindow_ = std::make_unique<frmLocationProfile>();
    profileWindow_->Form_Load();
    profileWindow_->show();
    profileWindow_->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(profileWindow_.get()));
    return *profileWindow_;
  }
  // Delete Profile, keeping the profile's folder, and sure.
  void DeleteProfile() {
    dialogs.ExpectMsgBox("remove ALL profile settings", platform::vbNo);
    dialogs.ExpectMsgBox("Are you sure", platform::vbYes);
    Click(profileWindow_->picDelete);
  }

 protected:
  void TearDown() override {
    profileWindow_.reset();
    ConfigTest::TearDown();
  }

 private:
  // Three songs in every list file the load reads (the Watch Folder list
  // three songs of its own); three notes, saved playlists and folders of
  // each of the settings window's lists.
  void WriteLists() {
    auto song = [&](const QString& file) { return CopyFixture("songs/notag.mp3", TempFolder() + file).toUtf8(); };
    QByteArray songs, watch, mostPlayed, newSongs, notes;
    for (const char* title : {"Alpha", "Bravo", "Charlie"}) {
      const QByteArray path = song(QString("songs/") + title + ".mp3");
      const QByteArray fields = QByteArray("120.0\t") + title + "\tBand\t03:00.0\tHouse\t";
      songs += fields + path + "\r\n";
      watch += fields + song(QString("watch/") + title + " (new).mp3") + "\r\n";
      mostPlayed += fields + "7\t12/1/2026\t" + path + "\r\n";
      // Played this month: no New Songs row is due for removal at the start.
      newSongs += fields + "12/1/2026\t" + path + "\r\n";
      notes += QByteArray("\"") + title + "\",\"" + title + "\"\r\n";
      WriteFile(lists::SavedFolder() + title + ".spl", fields + path + "\r\n");
    }
    for (const char* list :
         {"fullplaylist.vlm", "djplaylist.vlm", "autodjlist.vlm", "requests.vlm", "favorites/General.lst"})
      WriteFile(Profile("playlists/") + list, songs);
    WriteFile(Profile("playlists/watch.vlm"), watch);
    WriteFile(Profile("playlists/mostplayed.vlm"), mostPlayed);
    WriteFile(Profile("playlists/newsongs.vlm"), newSongs);
    WriteFile(Profile("config/options/notes.lst"), notes);
    for (const char* file : {"medialists.vlm", "watchfolders.vlm"}) {
      QByteArray folders;
      for (const char* name : {"one", "two", "three"})
        folders += "\"" + Folder(file + QString("/") + name).toUtf8() + "\",\"Yes\"\r\n";
      WriteFile(Profile("config/options/") + file, folders);
    }
  }

  bool playerReady_ = false;
  std::unique_ptr<frmLocationProfile> profileWindow_;
};

// A list, how the program fills it and puts it before the DJ (`open` hands
// it to the moments), and the command that removes its selected row.
struct ListCase {
  const char* name;
  int namedAfterFill;  // the row the list names once filled; 0 for none
  std::function<void(SelectedRowTest&, const SelectedRowTest::Moments&)> open;
  std::function<void(SelectedRowTest&, ListView&)> remove;
};

// A main window's list on its page, filled by the load.
auto ListOnPage(int page, std::function<ListView&(frmPlayer&)> list) {
  return [page, list](SelectedRowTest& t, const SelectedRowTest::Moments& moments) { moments(list(t.OnPage(page))); };
}
auto Pressing(std::initializer_list<int> buttons) {
  return [buttons = std::vector<int>(buttons)](SelectedRowTest& t, ListView&) {
    for (int button : buttons) t.Press(button);
  };
}

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

const ListCase kCases[] = {
    {"Library", 1, ListOnPage(kLibraryPage, &frmPlayer::lvwFull), Pressing({kRemove, kYes})},
    {"DJPlaylist", 1, ListOnPage(kDJPage, &frmPlayer::lvwDJPlaylist), Pressing({kRemove})},
    {"AutoDJList", 1, ListOnPage(kAutoDJPage, &frmPlayer::lvwAutoDJList), Pressing({kRemove})},
    {"Requests", 1, ListOnPage(kRequestsPage, &frmPlayer::lvwRequests), Pressing({kRemove})},
    {"MostPlayed", 1, ListOnPage(kMostPlayedPage, &frmPlayer::lvwMostPlayed), Pressing({kRemove})},
    {"WatchFolder", 1, ListOnPage(kWatchPage, &frmPlayer::lvwWatchFLDR), Pressing({kRemove, kYes})},
    {"NewSongs", 1, ListOnPage(kNewSongsPage, [](frmPlayer& frm) -> ListView& { return frm.lvwNewSongs(0); }),
     Pressing({kRemove})},
    {"SearchResults", 1,
     [](SelectedRowTest& t, const SelectedRowTest::Moments& moments) {
       t.SearchEverySong();
       moments(t.Window().lvwSearch(0));
     },
     Pressing({kRemove, kYes})},
    {"FavouriteSectionSongs", 1,
     ListOnPage(kFavoritesPage, [](frmPlayer& frm) -> ListView& { return frm.lvwFavSecSongs(0); }),
     Pressing({kRemove})},
    {"Notes", 0, ListOnPage(kNotesPage, &frmPlayer::lvwNotes),
     [](SelectedRowTest& t, ListView&) { t.ClickLabel(t.Window().lblPlaylistInfo()(kRemoveNote)); }},
    {"FavouriteSections", 1, ListOnPage(kFavoritesPage, &frmPlayer::lvwFavSections),
     // The sections are fixed: no command removes one.
     [](SelectedRowTest&, ListView& list) {
       if (const auto selected = list.SelectedItem()) list.ListItems.Remove(selected->Index());
     }},
    {"SavedPlaylists", 1,
     [](SelectedRowTest& t, const SelectedRowTest::Moments& moments) {
       t.Player();
       t.Press(kMore);
       t.Press(kSavedPlaylists);
       moments(t.Window().lvwSavedPlaylists());
     },
     Pressing({kRemoveSavedPlaylist})},
    {"MediaPaths", 1,
     [](SelectedRowTest& t, const SelectedRowTest::Moments& moments) {
       t.OnConfigPage("Media Paths", [&](frmConfig& cfg) { moments(cfg.lvwMediaPaths); });
     },
     [](SelectedRowTest& t, ListView&) { t.Click(*player::settings::OpenConfigWindow()->cmdMLDelete); }},
    {"WatchFolders", 1,
     [](SelectedRowTest& t, const SelectedRowTest::Moments& moments) {
       t.OnConfigPage("Watch Folder", [&](frmConfig& cfg) { moments(cfg.lvwWatchFolders); });
     },
     [](SelectedRowTest& t, ListView&) { t.Click(*player::settings::OpenConfigWindow()->cmdWatchDel); }},
    {"MoveFrom", 1,
     [](SelectedRowTest& t, const SelectedRowTest::Moments& moments) {
       t.OpenMovePanel();
       moments(t.MoveList(0));
     },
     [](SelectedRowTest& t, ListView&) { t.MoveButton(kMoveOne); }},
    {"MoveTo", 1,
     [](SelectedRowTest& t, const SelectedRowTest::Moments& moments) {
       t.OpenMovePanel();
       t.MoveButton(kMoveAll);
       moments(t.MoveList(1));
     },
     [](SelectedRowTest& t, ListView&) { t.MoveButton(kMoveOneBack); }},
    {"Profiles", 1,
     [](SelectedRowTest& t, const SelectedRowTest::Moments& moments) { moments(t.ProfileWindow().lstvwProfiles); },
     [](SelectedRowTest& t, ListView&) { t.DeleteProfile(); }},
};

// The row the list names as selected (from 1), none as 0.
int NamedRow(ListView& list) {
  const auto selected = list.SelectedItem();
  return selected ? selected->Index() : 0;
}

std::set<int> NamedRows(ListView& list) {
  const int row = NamedRow(list);
  return row ? std::set<int>{row} : std::set<int>{};
}

std::set<int> HighlightedRows(ListView& list) {
  std::set<int> rows;
  for (int row = 1; row <= list.ListItems.Count(); ++row)
    if (list.ListItems(row).Selected()) rows.insert(row);
  return rows;
}

// The rows the list's window shows highlighted, once it has caught up.
std::set<int> ShownHighlightedRows(ListView& list) {
  QCoreApplication::processEvents();
  std::set<int> rows;
  for (const QModelIndex& index : list.View()->selectionModel()->selectedIndexes()) rows.insert(index.row() + 1);
  return rows;
}

void ExpectHighlightIsNamed(ListView& list, const char* moment) {
  const std::set<int> named = NamedRows(list);
  EXPECT_EQ(HighlightedRows(list), named) << moment << ": the rows marked highlighted, against the row named";
  EXPECT_EQ(ShownHighlightedRows(list), named) << moment << ": the rows the window highlights, against the row named";
}

// What tells a row from the others: its sub-items and its tag (its own
// text is its number in most lists, which renumbering changes).
QStringList Cells(ListView& list, int row) {
  QStringList cells{list.ListItems(row).Tag()};
  for (int column = 1; column < list.ColumnHeaders.Count(); ++column) cells << list.ListItems(row).SubItems(column);
  return cells;
}

bool HasRow(ListView& list, const QStringList& cells) {
  for (int row = 1; row <= list.ListItems.Count(); ++row)
    if (Cells(list, row) == cells) return true;
  return false;
}

class SelectedRow : public SelectedRowTest, public testing::WithParamInterface<ListCase> {};

TEST_P(SelectedRow, TheHighlightedRowIsTheRowTheListNames) {
  const ListCase& c = GetParam();
  bool reached = false;
  c.open(*this, [&](ListView& list) {
    reached = true;
    const int rows = list.ListItems.Count();
    ASSERT_GE(rows, 2) << "the fill";
    ExpectHighlightIsNamed(list, "after the fill");
    const int named = NamedRow(list);
    EXPECT_EQ(named, c.namedAfterFill) << "after the fill";

    const QStringList taken = named ? Cells(list, named) : QStringList();
    c.remove(*this, list);
    EXPECT_EQ(list.ListItems.Count(), named ? rows - 1 : rows) << "the removal takes the row named, and only one";
    if (named) {
      EXPECT_FALSE(HasRow(list, taken)) << "the removal took another row than the one named";
    }
    ExpectHighlightIsNamed(list, "after removing the selected row");

    // The removal's command may have left the focus on the list.
    list.View()->clearFocus();
    const int before = NamedRow(list);
    FocusIns focusIns(*list.View());
    list.View()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focusIns.count, 1) << "the list did not take the keyboard focus";
    ExpectHighlightIsNamed(list, "on taking the keyboard focus");
    EXPECT_EQ(NamedRow(list), before) << "taking the keyboard focus chose a row";
    list.View()->clearFocus();
    ExpectHighlightIsNamed(list, "on losing the keyboard focus");
  });
  EXPECT_TRUE(reached) << "the list was not reached";
  EXPECT_TRUE(dialogs.AllUsed());
}

INSTANTIATE_TEST_SUITE_P(EveryList, SelectedRow, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace player_test
