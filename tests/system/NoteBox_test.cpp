// The note box on a real desktop: after a start the notes list names no
// note, so what the DJ types into the empty box is a note of its own. It
// used to go into the first note, which the list had chosen by itself as it
// took the keyboard: that note's text was lost at the Power Down.
#include "system/DjSet.h"

namespace system_test {
namespace {

// A point inside the note box on the Notes page, in pixels from the main
// window's top left corner.
const QPoint kNoteBox{250, 150};

const QByteArray kTwoNotes =
    "\"Call Ann about Friday\",\"Call Ann\r\nabout Friday\"\r\n"
    "\"Strings for the gig\",\"Strings for\r\nthe gig\"\r\n";

using NoteBoxTest = DjSetTest;

TEST_F(NoteBoxTest, TypingIntoTheEmptyBoxAfterAStartWritesANewNoteAndKeepsTheOthers) {
  player->WriteProfileFile("config/options/notes.lst", kTwoNotes);
  ASSERT_NO_FATAL_FAILURE(StartWith({}));

  // The Notes page has no key of its own: Ctrl+W shows the Watch Folder
  // list, the page before it, and Ctrl+Right steps on.
  const qsizetype steps = player->Logged("Change Playlists to Right");
  desktop.Chord("ctrl", "w");
  ASSERT_TRUE(Logs("Change Playlists to Right", steps + 1));
  desktop.Keys({"ctrl+Right"});
  ASSERT_TRUE(Logs("Change Playlists to Right", steps + 2));

  // Into the box, no note clicked first.
  Click(kNoteBox);
  desktop.Keys({"g", "i", "g"});
  ASSERT_TRUE(PowerDown()) << "the player did not end after Yes:\n" << player->Events().join('\n').toStdString();

  EXPECT_EQ(player->ProfileFile("config/options/notes.lst").toStdString(),
            ("\"gig\",\"gig\"\r\n" + kTwoNotes).toStdString());
}

}  // namespace
}  // namespace system_test
