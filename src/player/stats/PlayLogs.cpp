#include "player/stats/PlayLogs.h"

#include <QFile>

#include "frame/modVariables.h"
#include "lists/ListText.h"
#include "platform/VbError.h"

namespace player::stats {
namespace {

const QString kQuote = QStringLiteral("\"");
const QString kStoredQuote = QStringLiteral("CHR(34)");
const QString kSeparator = QStringLiteral("\",\"");

QString StoredField(const QString& field) {
  return lists::LineSafe(field).replace(QChar(0), QChar(' ')).replace(kQuote, kStoredQuote);
}

}  // namespace

QString DailyPlaysFolder() { return modVariables::sBasePath + QStringLiteral("config/dailyplays/"); }

void AppendPlayRecord(const QString& file, const QStringList& fields) {
  QStringList stored;
  for (const QString& field : fields) stored << StoredField(field);
  const QByteArray record = (kQuote + stored.join(kSeparator) + kQuote + QStringLiteral("\r\n")).toUtf8();
  QFile log(file);
  if (!log.open(QIODevice::WriteOnly | QIODevice::Append) || log.write(record) != record.size() || !log.flush())
    throw platform::VbError(log.error() == QFileDevice::PermissionsError ? platform::vbErrPermissionDenied
                                                                         : platform::vbErrPathFileAccess,
                            log.errorString() + QStringLiteral(": ") + file);
}

QStringList PlayRecordLines(const QString& text) {
  QStringList lines;
  for (QString line : text.split(QChar('\n'))) {
    if (line.endsWith(QChar('\r'))) line.chop(1);
    if (!line.isEmpty()) lines << line;
  }
  return lines;
}

QStringList ReadPlayRecord(const QString& line) {
  QStringList fields = line.split(kSeparator);
  if (fields.front().startsWith(kQuote)) fields.front().remove(0, 1);
  if (fields.back().endsWith(kQuote)) fields.back().chop(1);
  for (QString& field : fields) field.replace(kStoredQuote, kQuote);
  return fields;
}

}  // namespace player::stats
