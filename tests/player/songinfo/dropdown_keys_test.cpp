// Enter typed into a drop-down list of a panel, its list open or closed,
// as the window system delivers it: the key belongs to the box. No song
// goes to the DJ Playlist; in the tag editor's genre box Enter saves. "/"
// and the keypad's deck keys stay with an open list too.
#include <QAbstractItemView>
#include <QKeySequence>

#include "player/songinfo/SongInfoTest.h"
#include "player/views/PlaylistFocus.h"
#include "player/window/PlayerVariables.h"
#include "frame/modVariables.h"
#include "songs/clsMP3.h"

namespace player_test {
namespace {

class DropDownKeysTest : public SongInfoTest {
 protected:
  // The key as it comes to the window that has the keyboard: the main
  // window, or the drop-down list while it is open.
  static void Enter(QWidget& focused) { QTest::keyClick(focused.window()->windowHandle(), Qt::Key_Return); }
  static void Key(QWidget& focused, Qt::Key key) { QTest::keyClick(focused.window()->windowHandle(), key); }

  // Under X a drop-down list never takes the activation from the window;
  // the offscreen platform hands it to the list and leaves it there once
  // the list closes. The window gets it back, as under X.
  void Activate() {
    QApplication::setActiveWindow(frm);
    ASSERT_EQ(QApplication::activeWindow(), frm);
  }
  // The box clicked, which opens its list; with `keepOpen` false the list
  // is closed again with Esc and the box keeps the focus.
  void Focus(controls::ComboBox& box, bool keepOpen) {
    QTest::mouseClick(&box, Qt::LeftButton);
    ASSERT_TRUE(box.view()->isVisible());
    // The focus poll runs between the DJ's keys.
    player::views::SetPlaylistFocus(*frm);
    if (!keepOpen) {
      Key(*box.view(), Qt::Key_Escape);
      ASSERT_FALSE(box.view()->isVisible());
      ASSERT_NO_FATAL_FAILURE(Activate());
      player::views::SetPlaylistFocus(*frm);
      ASSERT_TRUE(box.hasFocus());
    }
    EXPECT_TRUE(frm->bSearchFocus);
  }
  int Queued() { return frm->lvwDJPlaylist().ListItems.Count(); }
  // The errors reported so far (the profile only logs them).
  static QString Errors() { return modVariables::sErrorText; }
  static QString FileGenre(const QString& path) {
    songs::clsMP3 mp3;
    mp3.SetFilePath(path);
    mp3.ReadMP3Info();
    return QString(mp3.Genre()).remove(QChar(0));
  }
};

TEST_F(DropDownKeysTest, EnterInAPanelsDropDownListNeverQueuesTheSong) {
  Library("enter.mp3");
  // Enter on the song list itself queues the selected song: the keys are live.
  ClickRow(frm->lvwFull(), 1);
  Enter(*frm);
  ASSERT_EQ(Queued(), 1);

  struct Case {
    const char* box;
    std::function<void()> open;
    std::function<controls::ComboBox&()> combo;
  } cases[] = {
      {"cue list", [&] { Open(1, 42); }, [&]() -> controls::ComboBox& { return frm->cboSongInfo(0); }},
      {"loop list", [&] { Open(1, 41); }, [&]() -> controls::ComboBox& { return frm->cboSongInfo(2); }},
      {"organiser pattern",
       [&] {
         // The panel opens with songs in the Watch Folder list.
         if (frm->lvwWatchFLDR().ListItems.Count() == 0) AddSong(frm->lvwWatchFLDR(), PathOfRow(1), "0", "Watched");
         ClickButton(*frm, 8);
         ClickButton(*frm, 107);
       },
       [&]() -> controls::ComboBox& { return frm->cboSongInfo(4); }},
  };
  for (const Case& c : cases) {
    for (bool listOpen : {false, true}) {
      SCOPED_TRACE(std::string(c.box) + (listOpen ? ", list open" : ", list closed"));
      frm->CloseAllPLWindows();
      frm->lvwDJPlaylist().ListItems.Clear();
      ASSERT_NO_FATAL_FAILURE(Activate());
      c.open();
      controls::ComboBox& box = c.combo();
      ASSERT_TRUE(box.isVisible());
      Focus(box, listOpen);
      const QString errors = Errors();
      Enter(listOpen ? *box.view() : static_cast<QWidget&>(box));
      EXPECT_EQ(Queued(), 0);
      EXPECT_EQ(Errors().toStdString(), errors.toStdString());
      EXPECT_FALSE(box.view()->isVisible());
    }
  }
}

// "/" and the keypad's deck keys typed into an open list are the list's:
// no command mode, no song into deck 1, no crossfader step.
TEST_F(DropDownKeysTest, SlashAndTheKeypadInAnOpenListStayWithTheBox) {
  Library("keys.mp3");
  ClickRow(frm->lvwFull(), 1);
  Open(1, 42);
  controls::ComboBox& box = frm->cboSongInfo(0);
  Focus(box, true);
  const qsizetype loads = Events().filter("Load Song By Filename").size();
  const int crossfade = modVariables::iCrossfade;
  for (Qt::Key key : {Qt::Key_Slash, Qt::Key_1, Qt::Key_4}) {
    SCOPED_TRACE(QKeySequence(key).toString().toStdString());
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Slash ? Qt::NoModifier : Qt::KeypadModifier;
    QTest::keyClick(box.view()->window()->windowHandle(), key, modifiers);
    EXPECT_FALSE(frm->bCommandMode);
    EXPECT_EQ(Events().filter("Load Song By Filename").size(), loads);
    EXPECT_EQ(modVariables::iCrossfade, crossfade);
  }
  EXPECT_TRUE(box.view()->isVisible());
}

TEST_F(DropDownKeysTest, EnterInTheGenreBoxSavesTheTagsOpenOrClosed) {
  Library("genre.mp3");
  const QString path = PathOfRow(1);
  for (bool listOpen : {false, true}) {
    SCOPED_TRACE(listOpen ? "list open" : "list closed");
    ASSERT_NO_FATAL_FAILURE(Activate());
    Open(1, 43);
    ASSERT_TRUE(Shown(11));
    controls::ComboBox& genre = *frm->cboGenre;
    Focus(genre, listOpen);
    // Open, the DJ goes down to the next genre and picks it with Enter.
    if (listOpen) Key(*genre.view(), Qt::Key_Down);
    const QString chosen = listOpen ? genre.List(genre.ListIndex() + 1) : genre.Text();
    Enter(listOpen ? *genre.view() : static_cast<QWidget&>(genre));
    EXPECT_EQ(Queued(), 0);
    EXPECT_FALSE(Shown(11)) << "saved and closed";
    EXPECT_EQ(FileGenre(path), chosen);
  }
}

}  // namespace
}  // namespace player_test
