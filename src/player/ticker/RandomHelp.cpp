/*
 * Builds the help pool and draws from it. LoadRandomMessageList clears lvwRandomMessages and
 * inserts each text at row 1 through AddOneRandom, so the last text added ends up first.
 * GenerateRandomMessage picks a row whose colour is not kShown, marks it, and queues its message
 * with AddNewMessage. The colour marks persist between draws and are cleared only when every row
 * is marked.
 */
#include "player/ticker/RandomHelp.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

#include "frame/Trap.h"
#include "platform/Random.h"
#include "player/ticker/Ticker.h"
#include "player/window/frmPlayer.h"

namespace player::ticker {
namespace {

constexpr long kShown = 0xff0000;     // blue: shown in this cycle
constexpr long kNotShown = 0xffffff;  // white: the marks cleared

QString Help(const QStringList& lines) {
  // Each text is a heading line, a blank line and its own lines, joined with CR LF.
  return (QStringList{QStringLiteral("Velmora - Random Help:"), QString()} + lines).join(QStringLiteral("\r\n"));
}

// In the order they are added; each goes on top, so the pool lists them
// the other way round.
QStringList HelpTexts() {
  return {
      Help({QStringLiteral("Velmora allow easy sorting within playlists!"), QString(),
            QStringLiteral("Click the column titles to sort by that column."),
            QStringLiteral("You can do advanced sorting by first sorting one column then sort another, the information "
                           "in the list will be sorted by the first column then the second."),
            QStringLiteral("Confused yet? Give it a try to see for yourself!")}),
      Help({QStringLiteral("While editing MP3 Information you can quickly save information by pressing the 'Enter' key!")}),
      Help({QStringLiteral("Each song in your library has song information saved just for that file!"), QString(),
            QStringLiteral("Example:"),
            QStringLiteral("Comments, Plays, Dates Played, BPM and other information is held in the 'Song Info' files"
                           " for Velmora to keep track of information you may want!")}),
      Help({QStringLiteral("Here are some keyboard shortcuts that save time!"), QString(),
            QStringLiteral("View Most Played, Ctrl + M"), QStringLiteral("View Searches, Ctrl + S"),
            QStringLiteral("View New Songs, Ctrl + N"), QStringLiteral("View Watch List, Ctrl + W"),
            QStringLiteral("View Library, Ctrl + L"), QStringLiteral("View DJ List, Ctrl + D"),
            QStringLiteral("View Auto-DJ List, Ctrl + A"), QStringLiteral("View Requests, Ctrl + R"),
            QStringLiteral("View Favorites, Ctrl + F"), QStringLiteral("View MP3 Info, Ctrl + E"),
            QStringLiteral("Crossfade Left, Numpad 4"), QStringLiteral("Crossfade Center, Numpad 5"),
            QStringLiteral("Crossfade Right, Numpad 6")}),
      Help({QStringLiteral("You can simply load a song into either players by using keyboard keys!"),
            QStringLiteral("Example:"), QStringLiteral("Player 1 Load Song, Numpad 1"),
            QStringLiteral("Player 2 Load Song, Numpad 3")}),
      Help({QStringLiteral("You have the ability for 5 searches."), QStringLiteral("Example:"), QStringLiteral("1. Rock"),
            QStringLiteral("2. Classic Rock"), QStringLiteral("3. Hip-Hop"), QStringLiteral("4. Pink Floyd"),
            QStringLiteral("5. Madonna"), QString(), QStringLiteral("Keyboard shortcuts:"),
            QStringLiteral("Highlight search box, Right or Left Keys"), QStringLiteral("Start search, Enter Key"),
            QStringLiteral("Extended search, Enter a numeric value to search BPM")}),
  };
}

// Only an exact kShown colour counts as shown; any other colour counts as not shown.
bool Shown(controls::ListView& pool, int row) { return pool.ListItems(row).ForeColor() == kShown; }

// Numbers go through toInt, so non-numeric text gives 0. A flag is set only when the cell is
// exactly "True".
MessageArgs RowArgs(controls::ListView& pool, int row) {
  MessageArgs m;
  m.sMessage = MessageCell(pool, row, kMessage);
  m.sType = MessageCell(pool, row, kType);
  m.bAlignCenter = IsTrue(MessageCell(pool, row, kAlignment));
  m.bclickable = IsTrue(MessageCell(pool, row, kClickable));
  m.sSubType = MessageCell(pool, row, kSubType);
  m.iPriority = MessageCell(pool, row, kPriority).toInt();
  m.iWaitTime = MessageCell(pool, row, kWaitTime).toInt();
  m.bBlink = IsTrue(MessageCell(pool, row, kBlink));
  return m;
}

}  // namespace

// A NaN bound also fails the test and gives 0. With bound = floor(n) and a draw d, r =
// floor((bound + 1) * d). For n = 6.4, bound is 6: d = 0.5 gives 3, and d = 0.1 gives 0, which is
// drawn again, so 1..6 remain equally likely. The min caps r at the bound.
int GetRandomIndex(double n) {
  // A bound under 1 has no answer: the draw would never end.
  if (!(n >= 1)) return 0;
  // In double precision, so that every row of a list far beyond 16 bits can
  // be drawn.
  const double bound = std::floor(n);
  int r = 0;
  while (r < 1) r = static_cast<int>(std::floor((bound + 1) * platform::Rnd()));
  return std::min(r, static_cast<int>(bound));
}

void AddOneRandom(frmPlayer& frm, const MessageArgs& args) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("AddOneRandom")};
  t.step([&] { InsertMessageRow(frm.lvwRandomMessages, 1, args); });
}

void LoadRandomMessageList(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadRandomMessageList")};
  t.step([&] { frm.lvwRandomMessages.ListItems.Clear(); });
  for (const QString& text : HelpTexts())
    t.step([&] {
      // Every help row is Simple/Basic with priority 3 and wait 10, and is not centred, not
      // clickable and not blinking.
      AddOneRandom(frm, {text, QStringLiteral("Simple"), false, false, QStringLiteral("Basic"), 3, 10, false});
    });
}

void GenerateRandomMessage(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("GenerateRandomMessage")};
  controls::ListView& pool = frm.lvwRandomMessages;
  const int count = pool.ListItems.Count();
  if (count == 0) return;
  int chosen = 0;
  t.step([&] {
    // The generator is seeded once per run; a fresh draw goes on from there.
    for (long failed = 0; failed <= 100L * count; ++failed) {
      const int k = GetRandomIndex(count);
      if (!Shown(pool, k)) {
        chosen = k;
        return;
      }
    }
    // If the random draws keep hitting marked rows, a sweep from row 1 still finds any unmarked
    // row, so the draw always ends.
    for (int row = 1; row <= count; ++row)
      if (!Shown(pool, row)) {
        chosen = row;
        return;
      }
    // When every row is marked, all marks are cleared and any row may be drawn.
    for (int row = 1; row <= count; ++row) pool.ListItems(row).setForeColor(kNotShown);
    chosen = GetRandomIndex(count);
  });
  // chosen stays 0 if the step failed before setting it, and then nothing is queued.
  if (chosen < 1) return;
  // The row is marked before its arguments are read; the colour is not a cell, so the queued
  // message is unchanged by the mark.
  t.step([&] { pool.ListItems(chosen).setForeColor(kShown); });
  t.step([&] { AddNewMessage(frm, RowArgs(pool, chosen)); });
}

}  // namespace player::ticker
