// The two play logs: each day's plays (config/dailyplays/<session date>/
// todaysplays.log) and each song's plays (playhistory.log beside its INI).
// One record a line, appended at each counted play: every field in double
// quotes, the fields joined by commas, CR LF at the end. A field never
// holds a TAB or a line break (a space stands for them), and a double quote
// inside a field is stored as "CHR(34)", so '","' only ever stands between
// two fields and a title can never move the path out of the last one.
#pragma once
#include <QString>
#include <QStringList>
#include <QStringView>

namespace player::stats {

// The folder of the day folders, ending in "/".
QString DailyPlaysFolder();

// Appends one record to `file`, creating it when missing. A failure is
// thrown as platform::VbError.
void AppendPlayRecord(const QString& file, const QStringList& fields);

// The records of a log's text, one line each: lines end at CR LF, and at a
// lone LF (a log edited elsewhere); an empty line is no record.
QStringList PlayRecordLines(const QString& text);

// The fields of one record line, "CHR(34)" back as a double quote, each
// cut to the length a list file's value is cut to (lists/ListCell.h): a
// log written by another tool may hold a line of megabytes, which the day
// view would lay out whenever it paints the row.
QStringList ReadPlayRecord(QStringView line);

}  // namespace player::stats
