/*
 * Builds and parses the RF: action text. Parsing looks only for the first three TABs, so the path
 * after them comes back whole.
 */
#include "lists/DeleteAction.h"

#include <QStringList>

namespace lists {

QString DeleteActionText(const PendingDeletion& deletion) {
  return QStringLiteral("RF:%1\t%2\t%3\t%4")
      .arg(QString::number(deletion.row), deletion.listName, QString::number(deletion.listIndex), deletion.path);
}

std::optional<PendingDeletion> ReadDeleteAction(const QString& action) {
  if (!action.startsWith(u"RF:")) return std::nullopt;
  // The path is last and may hold anything, a TAB included.
  const qsizetype first = action.indexOf(u'\t');
  const qsizetype second = first < 0 ? -1 : action.indexOf(u'\t', first + 1);
  const qsizetype third = second < 0 ? -1 : action.indexOf(u'\t', second + 1);
  if (third < 0) return std::nullopt;
  PendingDeletion deletion;
  bool rowOk = false, indexOk = false;
  // Example: "RF:12", TAB, "lvwFull", TAB, "-1", TAB, "/a.mp3" gives row 12, listName "lvwFull",
  // listIndex -1 and path "/a.mp3". The row is the text between "RF:" and the first TAB.
  deletion.row = action.mid(3, first - 3).toInt(&rowOk);
  deletion.listName = action.mid(first + 1, second - first - 1);
  deletion.listIndex = action.mid(second + 1, third - second - 1).toInt(&indexOk);
  deletion.path = action.mid(third + 1);
  // A row or index that is not a whole number rejects the whole text.
  if (!rowOk || !indexOk) return std::nullopt;
  return deletion;
}

}  // namespace lists
