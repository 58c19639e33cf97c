// The drop-down lists of the panels on a real desktop: a list opens at its
// box, and Enter typed into a box, its list open or closed, belongs to the
// box. The deck keys leave it alone: no song goes to the DJ Playlist, and
// Enter in the tag editor's genre box saves the tags.
#include "songs/Genres.h"
#include "system/DjSet.h"

namespace system_test {
namespace {

// Places on the main window, in pixels from its top left corner: the
// More... button, entries of its menu and the Song Info menu, and the boxes.
const QPoint kMoreButton{42, 165};
const QPoint kManageWatchListEntry{180, 169};
const QPoint kCueInfoEntry{180, 180};
const QPoint kLoopInfoEntry{180, 213};
const QRect kCueList{388, 177, 176, 19};
const QRect kLoopList{309, 96, 516, 19};
const QRect kGenreBox{351, 177, 378, 30};
const QRect kPatternBox{305, 345, 401, 22};

class DropDownTest : public DjSetTest {
 protected:
  // A click that the player answers with an event.
  testing::AssertionResult ClickFor(QPoint at, const QString& event) {
    const qsizetype seen = player->Logged(event);
    Click(at);
    return Logs(event, seen + 1);
  }
  QString ShownList() { return desktop.PopUp("velmora-qx"); }
  // The box clicked, which opens its list at the box: below it, or over it
  // with the chosen row on the box.
  void Open(const QRect& box) {
    Click(box.center());
    QString list;
    ASSERT_TRUE(WaitUntil([&] { return !(list = ShownList()).isEmpty(); }, kPatience)) << "the list did not open";
    const QRect shown = desktop.Geometry(list);
    const QRect at = box.translated(desktop.Position(window));
    const auto where = [&] {
      return QString("the list at %1,%2 %3x%4, its box at %5,%6 %7x%8")
          .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
          .arg(at.x()).arg(at.y()).arg(at.width()).arg(at.height()).toStdString();
    };
    EXPECT_LE(std::abs(shown.left() - at.left()), 4) << where();
    EXPECT_TRUE(shown.adjusted(-4, -4, 4, 4).intersects(at)) << where();
  }
  void WaitClosed() { ASSERT_TRUE(WaitUntil([&] { return ShownList().isEmpty(); }, kPatience)) << "the list stays open"; }
  // Enter typed into the box: into its open list after the keys `first`,
  // or once Esc has closed the list and left the box the keyboard. The
  // song goes nowhere; the count after Power Down is the final word, this
  // one names the box.
  void EnterIn(const QRect& box, bool listOpen, const QStringList& first = {}) {
    SCOPED_TRACE(listOpen ? "list open" : "list closed");
    ASSERT_NO_FATAL_FAILURE(Open(box));
    if (listOpen) {
      desktop.Keys(first + QStringList{"Return"});
    } else {
      desktop.Keys({"Escape"});
      ASSERT_NO_FATAL_FAILURE(WaitClosed());
      desktop.Keys({"Return"});
    }
    ASSERT_NO_FATAL_FAILURE(WaitClosed());
    EXPECT_EQ(player->Logged("Add to playlist:"), 0);
  }
};

TEST_F(DropDownTest, EnterInAPanelsDropDownListStaysInTheBox) {
  const QString song = player->MakeSong("box.mp3", 20, 440);
  // The organiser's panel opens with songs in the Watch Folder list.
  player->WriteList("watch.vlm", {song});
  ASSERT_NO_FATAL_FAILURE(StartWith({song}));
  ASSERT_TRUE(SelectRow(1));

  // Each list of the song-info pages, open (Home, then Enter, as a DJ picks
  // the first row) and closed.
  ASSERT_TRUE(ClickFor(kSongInfoButton, "PL Code:4"));
  ASSERT_TRUE(ClickFor(kCueInfoEntry, "PL Code:42"));
  for (bool listOpen : {true, false}) {
    SCOPED_TRACE("cue list");
    ASSERT_NO_FATAL_FAILURE(EnterIn(kCueList, listOpen, {"Home"}));
  }
  ASSERT_TRUE(ClickFor(kLoopInfoEntry, "PL Code:41"));
  for (bool listOpen : {true, false}) {
    SCOPED_TRACE("loop list");
    ASSERT_NO_FATAL_FAILURE(EnterIn(kLoopList, listOpen, {"Home"}));
  }

  // The tag editor's genre box: Enter saves the genre shown, then the
  // first of the list, picked in the open list.
  for (bool listOpen : {false, true}) {
    const QString save = "Saved new song info for: " + song;
    const qsizetype saved = player->Logged(save);
    if (listOpen) {
      ASSERT_TRUE(ClickFor(kSongInfoButton, "PL Code:4"));
    }
    ASSERT_TRUE(ClickFor(kMp3InfoEntry, "PL Code:43"));
    SCOPED_TRACE("genre box");
    ASSERT_NO_FATAL_FAILURE(EnterIn(kGenreBox, listOpen, {"Home"}));
    ASSERT_TRUE(Logs(save, saved + 1));
  }

  // The organiser's pattern box.
  ASSERT_TRUE(ClickFor(kMoreButton, "PL Code:8"));
  ASSERT_TRUE(ClickFor(kManageWatchListEntry, "PL Code:107"));
  for (bool listOpen : {true, false}) {
    SCOPED_TRACE("organiser pattern");
    ASSERT_NO_FATAL_FAILURE(EnterIn(kPatternBox, listOpen, {"Home"}));
  }

  // Enter on the song list itself queues the song: the keys were live all
  // along. The list switch closes the panel over the list.
  const qsizetype shown = player->Logged("Change Playlists to Right");
  desktop.Chord("ctrl", "l");
  ASSERT_TRUE(Logs("Change Playlists to Right", shown + 1));
  ASSERT_TRUE(SelectRow(1));
  desktop.Keys({"Return"});
  ASSERT_TRUE(Logs("Add to playlist:", 1));
  ASSERT_TRUE(PowerDown()) << player->Events().join('\n').toStdString();

  EXPECT_EQ(player->Logged("Add to playlist:"), 1) << player->Events().join('\n').toStdString();
  EXPECT_EQ(player->ListRows("playlists/djplaylist.vlm").size(), 1u);
  const std::vector<QStringList> library = player->ListRows("playlists/fullplaylist.vlm");
  ASSERT_EQ(library.size(), 1u);
  EXPECT_EQ(library[0].value(4).toStdString(), songs::GenreNames().first().toStdString());
}

}  // namespace
}  // namespace system_test
