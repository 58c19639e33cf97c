/*
 * Sets up each list test with a profile folder under the test's temp folder, the list-file version
 * set to 2.0, and errors trapped and only logged. It also gives helpers that add rows to a list
 * view, read one column back, and return the session's error and startup-event text.
 */
#include "ListsTest.h"

#include <QDir>

#include "frame/ErrorReporter.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"

namespace lists {

void ListsTest::SetUp() {
  VelmoraTest::SetUp();
  modVariables::sBasePath = TempFolder() + "profile/";
  // mkpath also makes every missing parent, so profile/ and playlists/ exist too; sBasePath must
  // end in a slash, since this line and ListFile append to it directly.
  for (const char* folder : {"playlists/saved", "playlists/favorites"}) QDir().mkpath(modVariables::sBasePath + folder);
  modVariables::sPlaylistVersion = "2.0";
  modErrorHandling::bErrorTrapping = true;
  modErrorHandling::sErrorProfile = "JUSTLOG";
}

QString ListsTest::ListFile(const QString& name) const { return modVariables::sBasePath + "playlists/" + name; }

void ListsTest::AddRow(controls::ListView& list, const QStringList& cells) {
  // The row's text is its 1-based number: with two rows present the new one gets "3", and cells[0]
  // goes to sub-item 1.
  controls::ListItem item = list.ListItems.Add(QString::number(list.ListItems.Count() + 1));
  for (int j = 0; j < cells.size(); ++j) item.setSubItems(j + 1, cells[j]);
}

QStringList ListsTest::Column(const controls::ListView& list, int column) {
  QStringList texts;
  for (int i = 1; i <= list.ListItems.Count(); ++i) {
    const controls::ListItem item = list.ListItems(i);
    // Column 1 is the item text and column n is sub-item n - 1, the inverse of AddRow's j + 1.
    texts << (column == 1 ? item.Text() : item.SubItems(column - 1));
  }
  return texts;
}

QString ListsTest::Errors() { return modVariables::sErrorText; }
QString ListsTest::Events() { return modVariables::sStartupEvents; }

}  // namespace lists
