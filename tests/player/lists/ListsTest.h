// The fixture of the list tests: the real main window over a fresh profile
// with playlists/saved and playlists/favorites, format 2.0 as the list-file
// version, errors only logged, and the DJ Playlist's page shown.
#pragma once
#include <QStringList>

#include "lists/Playlists.h"
#include "player/support/PlayerFixture.h"

namespace lists {

class ListsTest : public player_test::PlayerTest {
 protected:
  void SetUp() override;

  // Shows `list` as the DJ sees it: its page (the search lists share page 0,
  // the review list shows in its panel on the New Songs page).
  void Show(controls::ListView& list);
  // playlists/<name> of the profile.
  QString ListFile(const QString& name) const;
  // Adds a row: the number, then the cells of the list's other columns.
  static void AddRow(controls::ListView& list, const QStringList& cells);
  // Column `column` (1 = Num) of every row, top to bottom.
  static QStringList Column(const controls::ListView& list, int column);
  // The errors reported so far (the session's error text).
  static QString Errors();
  // The events logged so far, one text.
  static QString Events();
  // The message the ticker shows now.
  QString Ticker() const;
  // What the ticker shows while no message has been shown.
  static constexpr const char* kIdleTicker = "Message Center";

  player::frmPlayer* frm = nullptr;
  Playlists* lists = nullptr;
};

}  // namespace lists
