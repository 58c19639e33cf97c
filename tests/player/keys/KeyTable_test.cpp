// Each row of the key map, typed once on the real, active window as the
// window system delivers a key: to the window first, then to the focused
// control and its parents. One press must act once, so each row counts
// what its action leaves behind (a list step, a tap in the beat ring, a
// row added, a load logged) before and after the key.
#include <QTest>

#include "player/decks/DeckTest.h"
#include "player/window/PlayerVariables.h"

namespace player_test {
namespace {

class KeyTableTest;

struct KeyRow {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  void (*arrange)(KeyTableTest&);
  // What the row's action counts up (or steps), read before and after the key.
  qsizetype (*count)(KeyTableTest&);
  qsizetype step;  // the change one press makes
};

void PrintTo(const KeyRow& row, std::ostream* os) { *os << row.name; }

class KeyTableTest : public DeckTest, public testing::WithParamInterface<KeyRow> {
 public:
  using DeckTest::frm;
  void Show(Page page) {
    player::views::ShowPage(*frm, page);
    frm->iViewPLIndex = page;
  }
  // The Library shown with one song selected, the focus in its list.
  void LibrarySong() {
    Show(kLibrary);
    Select(frm->lvwFull(), AddRow(frm->lvwFull(), Song("clicks.mp3", "library.mp3")));
    frm->lvwFull().View()->setFocus();
  }
  // A deck playing its song at a tempo the beat lights follow.
  void Playing(int deck) {
    ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, deck == 1, Song("clicks.mp3", QString("d%1.mp3").arg(deck)),
                                                  false));
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    WaitDecoded(d.bytFile);
    Click(deck == 1 ? frm->lblPlayer1Play(9) : frm->lblPlayer2Play(11));
    ASSERT_FALSE(Paused(deck, d.lngChannel));
    d.s.iBPM = 120;
  }
  // Ring slots written, modulo the ring's five.
  qsizetype RingSlot() const { return frm->iBPMTapLenNum; }
  qsizetype Logged(const QString& prefix) {
    const QStringList events = Events();
    return std::count_if(events.begin(), events.end(), [&](const QString& e) { return e.startsWith(prefix); });
  }
  qsizetype Said(const QString& text) const {
    return std::count_if(messages.begin(), messages.end(), [&](const frame::MessageRow& m) { return m.Message == text; });
  }
  qsizetype ListSwitches() { return Logged("Closed all playlist windows"); }
};

qsizetype ViewIndex(KeyTableTest& t) { return t.frm->iViewPLIndex; }
qsizetype Crossfade(KeyTableTest&) { return modVariables::iCrossfade; }
qsizetype Loads(KeyTableTest& t) { return t.Logged("Load Song By Filename."); }

// Ctrl and a letter: the list switch, one per press.
KeyRow ListKey(const char* name, Qt::Key key) {
  return {name, key, Qt::ControlModifier, [](KeyTableTest& t) { t.Show(kDJPlaylist); },
          [](KeyTableTest& t) { return t.ListSwitches(); }, 1};
}

const KeyRow kRows[] = {
    {"CtrlNum1TapsDeck1", Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier,
     [](KeyTableTest& t) { t.Playing(1); }, [](KeyTableTest& t) { return t.RingSlot(); }, 1},
    {"CtrlNum3TapsDeck2", Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier,
     [](KeyTableTest& t) { t.Playing(2); }, [](KeyTableTest& t) { return t.RingSlot(); }, 1},
    {"CtrlRightStepsToTheNextList", Qt::Key_Right, Qt::ControlModifier, [](KeyTableTest& t) { t.LibrarySong(); },
     ViewIndex, 1},
    {"CtrlLeftStepsToThePreviousList", Qt::Key_Left, Qt::ControlModifier, [](KeyTableTest& t) { t.LibrarySong(); },
     ViewIndex, -1},
    {"SlashEntersTheCommandMode", Qt::Key_Slash, Qt::NoModifier, [](KeyTableTest&) {},
     [](KeyTableTest& t) { return t.Said("Entered Command Mode!\r\nExiting in 10 seconds"); }, 1},
    {"EscTakesTheMessageOff", Qt::Key_Escape, Qt::NoModifier, [](KeyTableTest& t) { t.frm->bNoMessage = false; },
     [](KeyTableTest& t) { return qsizetype(t.frm->bNoMessage); }, 1},
    ListKey("CtrlIShowsTheIPodList", Qt::Key_I),
    ListKey("CtrlFShowsFavorites", Qt::Key_F),
    ListKey("CtrlSShowsTheSearchList", Qt::Key_S),
    ListKey("CtrlLShowsTheLibrary", Qt::Key_L),
    ListKey("CtrlMShowsMostPlayed", Qt::Key_M),
    {"CtrlDShowsTheDJPlaylist", Qt::Key_D, Qt::ControlModifier, [](KeyTableTest& t) { t.Show(kLibrary); },
     [](KeyTableTest& t) { return t.ListSwitches(); }, 1},
    ListKey("CtrlAShowsTheAutoDJList", Qt::Key_A),
    ListKey("CtrlRShowsRequests", Qt::Key_R),
    ListKey("CtrlWShowsTheWatchFolderList", Qt::Key_W),
    ListKey("CtrlNShowsNewSongs", Qt::Key_N),
    // A second Ctrl+E would close the editor the first one opened.
    {"CtrlEOpensTheTagEditor", Qt::Key_E, Qt::ControlModifier, [](KeyTableTest& t) { t.LibrarySong(); },
     [](KeyTableTest& t) { return qsizetype(t.frm->picPLMenu()(11).Visible()); }, 1},
    {"EnterAppendsToTheDJPlaylist", Qt::Key_Return, Qt::NoModifier, [](KeyTableTest& t) { t.LibrarySong(); },
     [](KeyTableTest& t) { return qsizetype(t.frm->lvwDJPlaylist().ListItems.Count()); }, 1},
    {"Num1LoadsDeck1", Qt::Key_1, Qt::KeypadModifier, [](KeyTableTest& t) { t.LibrarySong(); }, Loads, 1},
    {"Num3LoadsDeck2", Qt::Key_3, Qt::KeypadModifier, [](KeyTableTest& t) { t.LibrarySong(); }, Loads, 1},
    {"Num4MovesTheCrossfaderLeft", Qt::Key_4, Qt::KeypadModifier, [](KeyTableTest&) {}, Crossfade, -3},
    {"Num5CentresTheCrossfader", Qt::Key_5, Qt::KeypadModifier, [](KeyTableTest&) { modVariables::iCrossfade = 9; },
     Crossfade, -9},
    {"Num6MovesTheCrossfaderRight", Qt::Key_6, Qt::KeypadModifier, [](KeyTableTest&) {}, Crossfade, 3},
    {"ACommandKeyAddsItsCharacter", Qt::Key_P, Qt::NoModifier,
     [](KeyTableTest& t) { QTest::keyClick(t.frm->windowHandle(), Qt::Key_Slash); },
     [](KeyTableTest& t) { return t.frm->sCommandString.size(); }, 1},
    {"EnterRunsTheTypedCommand", Qt::Key_Return, Qt::NoModifier,
     [](KeyTableTest& t) {
       t.LibrarySong();
       t.frm->bCommandMode = true;
       t.frm->iCommandTimer = 11;  // as "/" leaves it: a tick meanwhile must not end the mode
       t.frm->sCommandString = "EVENTLOG";
     },
     [](KeyTableTest& t) { return t.Said("Event log showing\r\nExecuted!"); }, 1},
};

TEST_P(KeyTableTest, OnePressActsOnce) {
  const KeyRow& row = GetParam();
  frm->show();
  frm->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frm));
  row.arrange(*this);
  const qsizetype before = row.count(*this);
  QTest::keyClick(frm->windowHandle(), row.key, row.modifiers);
  EXPECT_EQ(row.count(*this) - before, row.step);
}

INSTANTIATE_TEST_SUITE_P(KeyMap, KeyTableTest, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<KeyRow>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace player_test
