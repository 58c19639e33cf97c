// The fixture of the list tests: a profile folder with playlists/, saved/
// and favorites/, error trapping on with the errors only logged, format
// 2.0 as the list-file version, and a fake main window.
#pragma once
#include <QStringList>

#include "FakePlayer.h"
#include "lists/Playlists.h"
#include "support/VelmoraTest.h"

namespace lists {

class ListsTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override;

  // playlists/<name> of the profile.
  QString ListFile(const QString& name) const;
  // Adds a row: the number, then the cells of the list's other columns.
  static void AddRow(controls::ListView& list, const QStringList& cells);
  // Column `column` (1 = Num) of every row, top to bottom.
  static QStringList Column(const controls::ListView& list, int column);
  // The errors reported so far (the session's error text).
  static QString Errors();
  static QString Events();

  FakePlayer frm;
  Playlists lists{frm};
};

}  // namespace lists
