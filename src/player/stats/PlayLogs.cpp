#include "player/stats/PlayLogs.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include "frame/modVariables.h"
#include "lists/ListCell.h"
#include "lists/ListText.h"
#include "platform/RegularFile.h"
#include "platform/VbError.h"

namespace player::stats {
namespace {

const QString kQuote = QStringLiteral("\"");
const QString kStoredQuote = QStringLiteral("CHR(34)");
const QString kSeparator = QStringLiteral("\",\"");

// A double quote inside a field would end the field early when the log is
// read back, and the record would fall apart: it is stored as "CHR(34)", as
// the list files store it; a line break would split the record in two.
QString StoredField(const QString& field) {
  return lists::LineSafe(field).replace(QChar(0), QChar(' ')).replace(kQuote, kStoredQuote);
}

}  // namespace

QString DailyPlaysFolder() { return modVariables::sBasePath + QStringLiteral("config/dailyplays/"); }

void AppendPlayRecord(const QString& file, const QStringList& fields) {
  QStringList stored;
  for (const QString& field : fields) stored << StoredField(field);
  const QByteArray record = (kQuote + stored.join(kSeparator) + kQuote + QStringLiteral("\r\n")).toUtf8();
  // The logs are the profile's, but a FIFO put in one's place must not stop
  // the player when a play is counted.
  QFile log;
  if (!platform::OpenRegularFile(log, file, QIODevice::WriteOnly | QIODevice::Append)) {
    const int why = errno;
    throw platform::VbError(why == EACCES ? platform::vbErrPermissionDenied : platform::vbErrPathFileAccess,
                            (why == EINVAL ? QStringLiteral("Not a regular file")
                                            : QString::fromLocal8Bit(std::strerror(why))) +
                                QStringLiteral(": ") + file);
  }
  if (log.write(record) != record.size() || !log.flush())
    throw platform::VbError(platform::vbErrPathFileAccess, log.errorString() + QStringLiteral(": ") + file);
}

QStringList PlayRecordLines(const QString& text) {
  // Any line end ends a record (CR LF as written here, or LF or CR alone from
  // an editor); empty lines are no records.
  QStringList lines;
  qsizetype start = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
    if (i > start) lines << text.mid(start, i - start);
    start = i + 1;
  }
  return lines;
}

QStringList ReadPlayRecord(QStringView line) {
  QList<QStringView> values = line.split(kSeparator);
  if (values.front().startsWith(kQuote)) values.front() = values.front().sliced(1);
  if (values.back().endsWith(kQuote)) values.back().chop(1);
  QStringList fields;
  fields.reserve(values.size());
  // A log is only read, never written back, so a cut loses nothing.
  bool cut = false;
  for (QStringView value : values) fields << lists::CellText(value, cut).replace(kStoredQuote, kQuote);
  return fields;
}

}  // namespace player::stats
