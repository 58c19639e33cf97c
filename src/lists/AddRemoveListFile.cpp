/*
 * Reading splits the text into six-value records through ReadOldRecords and turns CHR(34) back
 * into a quote in the five text values. Writing rebuilds the quoted lines and encodes every value.
 */
#include "lists/AddRemoveListFile.h"

#include "frame/modVariables.h"
#include "lists/ListText.h"
#include "lists/PlaylistFile.h"

namespace lists {
namespace {

const QString kQuote = QStringLiteral("\"");
const QString kQuoteText = QStringLiteral("CHR(34)");

// Example: the path a"b.mp3 is written as aCHR(34)b.mp3 and read back as a"b.mp3.
QString Decoded(QString value) { return value.replace(kQuoteText, kQuote); }

QString Encoded(const QString& value) { return LineSafe(value).replace(kQuote, kQuoteText); }

}  // namespace

QString AddRemoveListFile() { return modVariables::sBasePath + QStringLiteral("playlists/add-remove.vlm"); }

AddRemoveList ReadAddRemoveList(QStringView text) {
  OldRecords read = ReadOldRecords(text, 6);
  AddRemoveList list;
  list.recordCutShort = read.recordCutShort;
  list.records.reserve(read.records.size());
  for (QStringList& r : read.records)
    list.records.push_back({Decoded(r[0]), Decoded(r[1]), Decoded(r[2]), Decoded(r[3]), Decoded(r[4]), r[5]});
  return list;
}

QByteArray WriteAddRemoveList(const std::vector<AddRemoveRecord>& records) {
  QString text;
  for (const AddRemoveRecord& r : records) {
    // Each of the five text values ends in a quote and a comma. The operation then closes the line
    // with a quote and CR LF.
    for (const QString* value : {&r.Title, &r.Artist, &r.Time, &r.Genre, &r.Filename})
      text += kQuote + Encoded(*value) + QStringLiteral("\",");
    text += kQuote + Encoded(r.Operation) + QStringLiteral("\"\r\n");
  }
  return text.toUtf8();
}

}  // namespace lists
