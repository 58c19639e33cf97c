/*
 * Holds one row per picPLMenu button: the image list, the released picture number, the pixel size,
 * the glyph and the caption. From these rows it builds the pictures both image lists are filled
 * with. LookTable builds the table once, and LookOf finds an Index in it by binary search.
 * RegisterPanelPictures turns each row into a released and a pressed picture. It adds the second
 * faces of the state buttons, the Auto-DJ pulse frames, the greyed Track Plays face and the two
 * connector brackets, then registers each list in one call.
 */
#include "player/panels/PanelLooks.h"

#include <algorithm>


namespace player::panels {
namespace {

using pictures::Symbol;
// Short names for the two image lists, so each table row fits on one line.
constexpr ImageList B = ImageList::Buttons;
constexpr ImageList T = ImageList::TimerPics;

// Sizes are in pixels. At 15 twips a pixel, a 66-wide kButton is 990 twips wide, the same product
// Build uses for button 112.
const QSize kButton{66, 38}, kEntry{180, 38}, kMenu{180, 30}, kPitch{27, 23}, kPadlock{32, 25};
// The pre-listens' transport: Play and Stop, and two chevrons.
const QSize kTransport{66, 38}, kStep{36, 38};

// Rows must stay in rising Index order, or LookOf's binary search misses rows. Rows that share a
// picture number, such as 11 for every Remove, carry the same size, glyph and caption. The pairs
// pushed for them therefore describe the same faces.
std::vector<Look> Table() {
  return {
      {1, B, 15, kButton, Symbol::None, "Edit Mp3"},
      {2, B, 13, kButton, Symbol::None, "Send To"},
      {4, B, 9, kButton, Symbol::None, "Song Info"},
      {5, B, 11, kButton, Symbol::None, "Remove"},
      {6, B, 1, kButton, Symbol::Power, "Shutdown"},
      {7, B, 3, kButton, Symbol::None, "Standby"},
      {8, B, 7, kButton, Symbol::None, "More..."},
      {9, B, 5, kButton, Symbol::None, "Config Options"},
      {12, B, 25, kButton, Symbol::None, "Cancel"},
      {13, B, 23, kButton, Symbol::None, "Save"},
      {16, B, 136, kEntry, Symbol::None, "DJ Playlist"},
      {17, B, 134, kEntry, Symbol::None, "Auto DJ Playlist"},
      {18, B, 132, kEntry, Symbol::None, "Request Playlist"},
      {19, B, 130, kEntry, Symbol::None, "Favorite Playlist"},
      {20, B, 128, kEntry, Symbol::None, "New Songs"},
      {23, B, 138, kMenu, Symbol::None, "Dance"},
      {24, B, 140, kMenu, Symbol::None, "Slow"},
      {25, B, 142, kMenu, Symbol::None, "Classic Winners"},
      {26, B, 144, kMenu, Symbol::None, "Dance Floor"},
      {27, B, 146, kMenu, Symbol::None, "Rock"},
      {28, B, 148, kMenu, Symbol::None, "Classic Rock"},
      {29, B, 150, kMenu, Symbol::None, "Pop"},
      {30, B, 152, kMenu, Symbol::None, "Country"},
      {31, B, 154, kMenu, Symbol::None, "Hip-Hop"},
      {32, B, 156, kMenu, Symbol::None, "Rap"},
      {33, B, 158, kMenu, Symbol::None, "Latin"},
      {35, B, 75, kEntry, Symbol::None, "Plays"},
      {40, B, 73, kEntry, Symbol::None, "Requests"},
      {41, B, 71, kEntry, Symbol::None, "Loop Info"},
      {42, B, 69, kEntry, Symbol::None, "Cue Info"},
      {43, B, 67, kEntry, Symbol::None, "Mp3 Info"},
      {44, B, 65, kEntry, Symbol::None, "Comments"},
      {45, B, 63, kEntry, Symbol::None, "Overview"},
      {48, B, 23, kButton, Symbol::None, "Save"},
      {49, B, 25, kButton, Symbol::None, "Cancel"},
      {51, B, 124, kButton, Symbol::None, "Critical? No"},
      {53, B, 104, kButton, Symbol::None, "Default? No"},
      {54, B, 112, kButton, Symbol::None, "Edit Cue"},
      {55, B, 110, kButton, Symbol::None, "Create Cue"},
      {56, B, 11, kButton, Symbol::None, "Remove"},
      {57, B, 100, kButton, Symbol::None, "Load To Player 1"},
      {58, B, 102, kButton, Symbol::None, "Load To Player 2"},
      {60, B, 108, {139, 49}, Symbol::None, "Set Cue Point"},
      {62, B, 92, kTransport, Symbol::Play, "Play"},
      {63, B, 94, kTransport, Symbol::Stop, "Stop"},
      {79, B, 100, kButton, Symbol::None, "Load To Player 1"},
      {81, B, 94, kTransport, Symbol::Stop, "Stop"},
      {82, B, 11, kButton, Symbol::None, "Remove"},
      {83, B, 102, kButton, Symbol::None, "Load To Player 2"},
      {84, B, 92, kTransport, Symbol::Play, "Play"},
      {85, B, 98, kStep, Symbol::Rewind, {}},
      {86, B, 96, kStep, Symbol::FastForward, {}},
      {87, B, 84, {100, 38}, Symbol::None, "Start Skip"},
      {88, B, 90, {36, 38}, Symbol::Plus, {}},
      {89, B, 88, {36, 38}, Symbol::Minus, {}},
      {90, B, 80, {222, 62}, Symbol::None, "Set Start"},
      {91, B, 82, {222, 62}, Symbol::None, "Set Stop"},
      {93, B, 122, {87, 34}, Symbol::None, "Vol"},
      {94, B, 205, kPitch, Symbol::ArrowUp, {}},
      {95, B, 207, kPitch, Symbol::None, "C"},
      {96, B, 203, kPitch, Symbol::ArrowDown, {}},
      {97, B, 205, kPitch, Symbol::ArrowUp, {}},
      {98, B, 207, kPitch, Symbol::None, "C"},
      {99, B, 203, kPitch, Symbol::ArrowDown, {}},
      {102, B, 17, kButton, Symbol::None, "Yes"},
      {103, B, 19, kButton, Symbol::None, "No"},
      {104, B, 21, kButton, Symbol::None, "Ok"},
      {106, B, 49, kMenu, Symbol::None, "Refresh Songs"},
      {107, B, 51, kMenu, Symbol::None, "Manage Watch List"},
      {109, B, 55, kMenu, Symbol::None, "Load Saved Playlist..."},
      {110, B, 57, kMenu, Symbol::None, "Save Playlist As..."},
      {112, B, 11, kButton, Symbol::None, "Remove"},
      {113, B, 21, kButton, Symbol::None, "Ok"},
      {114, B, 53, kMenu, Symbol::None, "Clear Playlist"},
      {116, B, 59, kMenu, Symbol::None, "Play History..."},
      {117, B, 25, kButton, Symbol::None, "Cancel"},
      {118, B, 23, kButton, Symbol::None, "Save"},
      {120, B, 21, kButton, Symbol::None, "Ok"},
      {121, B, 11, kButton, Symbol::None, "Remove"},
      {122, T, 65, {61, 35}, Symbol::None, "FX"},
      {123, T, 65, {61, 35}, Symbol::None, "FX"},
      {124, B, 201, {10, 8}, Symbol::ArrowDown, {}},
      {125, T, 69, {107, 26}, Symbol::None, "Auto-DJ"},
      {128, B, 47, kMenu, Symbol::None, "Auto-DJ List"},
      {130, B, 11, kButton, Symbol::None, "Remove"},
      {131, B, 40, kButton, Symbol::None, "Remove All"},
      {132, B, 34, kButton, Symbol::None, "Keep New"},
      {133, B, 36, kButton, Symbol::None, "Keep All New"},
      {134, B, 38, kButton, Symbol::None, "Remind Later"},
      {136, B, 42, kMenu, Symbol::None, "Track Plays - On"},
      {137, B, 61, kMenu, Symbol::None, "Mix-Up This List"},
      {142, B, 114, {150, 63}, Symbol::None, "Load Player 1"},
      {143, B, 116, {151, 62}, Symbol::None, "Load Player 2"},
      {144, B, 118, {63, 59}, Symbol::ArrowLeft, {}},
      {145, B, 120, {63, 59}, Symbol::ArrowRight, {}},
      {146, B, 162, {83, 78}, Symbol::ArrowUp, {}},
      {147, B, 160, {83, 78}, Symbol::ArrowDown, {}},
      {150, B, 209, kPadlock, Symbol::LockOpen, {}},
      {151, B, 21, kButton, Symbol::None, "Ok"},
      {152, B, 209, kPadlock, Symbol::LockOpen, {}},
      {156, B, 219, kButton, Symbol::None, "Help"},
      {159, B, 221, {95, 26}, Symbol::None, "Search"},
      {162, B, 225, {97, 38}, Symbol::None, "Refresh iPod"},
  };
}

// The pictures of each pair, and of the other values of the state buttons.
void Pair(std::vector<pictures::PictureRow>& rows, int released, QSize size, Symbol glyph, const QString& caption) {
  // Each pair takes two numbers: the released face at `released` and the pressed face, flagged
  // true, at `released + 1`. Edit Mp3 at 15 thus fills 15 and 16, and the table's next face, Send
  // To, starts at 13 so that it ends at 14.
  rows.push_back(pictures::Face(released, size, glyph, caption));
  rows.push_back(pictures::Face(released + 1, size, glyph, caption, true));
}

}  // namespace

// The function-local static is built on the first call, once, even across threads, and lives for
// the rest of the program.
const std::vector<Look>& LookTable() {
  static const std::vector<Look> table = Table();
  return table;
}

// lower_bound stops at the first row whose Index is not below the one asked for. Index 3 lands on
// row 4 and returns nullopt, while 112 returns a copy of its own row.
std::optional<Look> LookOf(int Index) {
  const auto& table = LookTable();
  auto found = std::lower_bound(table.begin(), table.end(), Index, [](const Look& l, int i) { return l.Index < i; });
  if (found == table.end() || found->Index != Index) return std::nullopt;
  return *found;
}

// Rows whose List is TimerPics go to `timerPics`, and every other row goes to `buttons`.
void RegisterPanelPictures() {
  std::vector<pictures::PictureRow> buttons, timerPics;
  for (const Look& look : LookTable())
    Pair(look.List == ImageList::Buttons ? buttons : timerPics, look.Released, look.Size, look.Glyph, look.Caption);
  // The second value of each state button, and the Auto-DJ button's face
  // while Auto-DJ is on.
  Pair(buttons, 126, {66, 38}, Symbol::None, QStringLiteral("Critical? Yes"));
  // Each second value lies two numbers after its first value's released picture: 124 to 126, 104
  // to 106, 84 to 86, 42 to 44 and 209 to 211.
  Pair(buttons, 106, {66, 38}, Symbol::None, QStringLiteral("Default? Yes"));
  Pair(buttons, 86, {100, 38}, Symbol::None, QStringLiteral("Stop Skip"));
  Pair(buttons, 44, {180, 30}, Symbol::None, QStringLiteral("Track Plays - Off"));
  Pair(buttons, 211, {32, 25}, Symbol::LockClosed, {});
  // While on, the Auto-DJ tick runs the button through 27 to 33 and back:
  // the second half shows it lit, so the button pulses.
  for (int frame = 27; frame <= 33; ++frame)
    buttons.push_back(pictures::Face(frame, {107, 26}, Symbol::None, QStringLiteral("Auto-DJ On"), frame >= 30));
  // Track Plays while Auto-DJ is on: greyed, without a pressed form.
  buttons.push_back(pictures::Face(46, {180, 30}, Symbol::None, QStringLiteral("Auto-DJ Is On...")));
  // Both lists are registered only after all their rows have been gathered, each list in one call.
  pictures::AddRows(QStringLiteral("imgButtons"), buttons);
  pictures::AddRows(QStringLiteral("imgTimerPics"), timerPics);

  // The first-level connector (1) and the second-level one (2): both join a
  // pop-up on their right to what opened it on their left.
  pictures::AddRows(QString::fromLatin1(kConnectors),
                    {pictures::Face(1, {20, 36}, Symbol::Bracket), pictures::Face(2, {20, 36}, Symbol::Bracket)});
}

}  // namespace player::panels
