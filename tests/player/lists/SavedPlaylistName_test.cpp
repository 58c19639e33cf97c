// The name of a new saved playlist, on the real main window: a name that
// begins with "." would make a hidden file that the saved-playlist listing
// never shows, so it is refused; dots inside a name are plain text.
#include <QFile>

#include "lists/SavedPlaylistNames.h"
#include "player/support/PlayerFixture.h"
#include "player/views/PageSwitch.h"

namespace player_test {
namespace {

using SavedPlaylistNameTest = PlayerTest;

TEST_F(SavedPlaylistNameTest, ANameBeginningWithADotIsRefusedAndDotsInsideAreFine) {
  WriteFile(Profile("playlists/fullplaylist.vlm"), "120.0\tOne\tA\t03:00.0\tPop\t/m/one.mp3\r\n");
  player::frmPlayer& frm = Load();
  player::views::ShowPage(frm, 1);  // the Library
  ASSERT_EQ(frm.Playlists().GetVisibleList(), &frm.lvwFull());
  const struct {
    const char* name;
    bool saved;
  } cases[] = {{".hidden", false}, {"..", false}, {".Best", false}, {"Best..Of", true}, {"Friday...", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromUtf8(c.name);
    frm.txtMP3Info()(5).setText(name);
    frm.Playlists().txtMP3Info_Change(5);
    EXPECT_EQ(!frm.picPLMenu()(118).isHidden(), c.saved);  // the Save button
    EXPECT_EQ(frm.Playlists().SaveSpecialPlaylist(name, lists::SavedFolder()), c.saved);
    EXPECT_EQ(QFile::exists(lists::SavedFolder() + name + ".spl"), c.saved);
  }
  EXPECT_EQ(ProfileFile("playlists/saved/Best..Of.spl"), "120.0\tOne\tA\t03:00.0\tPop\t/m/one.mp3\r\n");
}

}  // namespace
}  // namespace player_test
