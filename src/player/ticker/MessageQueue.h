// The rows of the ticker's queue lvwMessages and of the help pool
// lvwRandomMessages: the row's own text is its number, the eight sub-items
// hold Message, Type, Alignment, Clickable, SubType, Priority, Wait Time and
// Blink, all as text. Flags are the words "True" and "False" and are read as
// set only when they are exactly "True"; numbers are plain decimal text.
#pragma once
#include <QString>

#include "platform/listview/ListView.h"

namespace player::ticker {

enum MessageColumn { kMessage = 1, kType, kAlignment, kClickable, kSubType, kPriority, kWaitTime, kBlink };

struct MessageArgs {
  QString sMessage;
  QString sType;
  bool bAlignCenter = false;
  bool bclickable = false;
  QString sSubType;
  int iPriority = 0;
  int iWaitTime = 0;
  bool bBlink = false;
};

// Gives a message list its nine columns.
void AddMessageColumns(controls::ListView& list);
// Inserts a row at `position` (1..count + 1) numbered `position`.
void InsertMessageRow(controls::ListView& list, int position, const MessageArgs& args);
// A cell of row `row` (from 1).
QString MessageCell(controls::ListView& list, int row, MessageColumn column);
inline bool IsTrue(const QString& flag) { return flag == u"True"; }
// A deck's marker row: Message "MESSAGE" of Type "Player1" or "Player2".
bool IsDeckMarker(controls::ListView& list, int row);
// The Wait Time of row `row` as a whole number (halves away from zero);
// a cell that is no number raises "Type mismatch".
int MessageWaitTime(controls::ListView& list, int row);

}  // namespace player::ticker
