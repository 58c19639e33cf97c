/*
 * Writes and reads the message rows of the ticker lists by the MessageColumn numbering.
 * InsertMessageRow stores flags as "True" or "False" and numbers as decimal text; IsTrue,
 * IsDeckMarker and MessageWaitTime read them back through MessageCell.
 */
#include "player/ticker/MessageQueue.h"

#include "platform/VbError.h"
#include "player/window/VbNumbers.h"

namespace player::ticker {
namespace {
QString Flag(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }
}  // namespace

void AddMessageColumns(controls::ListView& list) {
  const char* headers[] = {"Num", "Message", "Type", "Alignment", "Clickable", "SubType", "Priority", "Wait Time", "Blink"};
  // Num gets width 0; the other eight columns get 1440 each.
  for (int i = 0; i < 9; ++i) list.ColumnHeaders.Add(QString::fromLatin1(headers[i]), i == 0 ? 0 : 1440);
}

void InsertMessageRow(controls::ListView& list, int position, const MessageArgs& args) {
  // The row's text is `position` as given; rows around it are not renumbered here.
  controls::ListItem row = list.ListItems.Add(position, QString::number(position));
  row.setSubItems(kMessage, args.sMessage);
  row.setSubItems(kType, args.sType);
  row.setSubItems(kAlignment, Flag(args.bAlignCenter));
  row.setSubItems(kClickable, Flag(args.bclickable));
  row.setSubItems(kSubType, args.sSubType);
  row.setSubItems(kPriority, QString::number(args.iPriority));
  row.setSubItems(kWaitTime, QString::number(args.iWaitTime));
  row.setSubItems(kBlink, Flag(args.bBlink));
}

QString MessageCell(controls::ListView& list, int row, MessageColumn column) {
  return list.ListItems(row).SubItems(column);
}

bool IsDeckMarker(controls::ListView& list, int row) {
  const QString type = MessageCell(list, row, kType);
  // Both the Message and the Type must match exactly.
  return MessageCell(list, row, kMessage) == u"MESSAGE" && (type == u"Player1" || type == u"Player2");
}

int MessageWaitTime(controls::ListView& list, int row) {
  const QString cell = MessageCell(list, row, kWaitTime);
  // A non-numeric cell raises a VbError type mismatch. Numbers round half away from zero: "2.5"
  // gives 3 and "-2.5" gives -3.
  if (!IsNumeric(cell)) throw platform::VbError(platform::vbErrTypeMismatch, QStringLiteral("Type mismatch"));
  return ToInteger(RoundAway(NumericValue(cell)));
}

}  // namespace player::ticker
