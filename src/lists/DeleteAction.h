// The action text of the "PERM. DELETE?" question. It names the row, as the
// prompt always did ("RF:" and the row number, which is what a reader of the
// number sees first), and after a TAB the list and the song's path, so that
// the Yes answer can check that the row it finds is still that song in that
// list before it deletes a file.
#pragma once
#include <QString>
#include <optional>

namespace lists {

struct PendingDeletion {
  int row = 0;            // the row's number in the list
  QString listName;       // the list's control name ("lvwFull")
  int listIndex = -1;     // its index in a control array, -1 for none
  QString path;           // the song file to delete
  bool operator==(const PendingDeletion&) const = default;
};

// "RF:<row>" TAB list name TAB list index TAB path.
QString DeleteActionText(const PendingDeletion& deletion);

// The deletion an action text names; nothing for any other text.
std::optional<PendingDeletion> ReadDeleteAction(const QString& action);

}  // namespace lists
