/*
 * Registers the three picture tables of the profile windows: the backdrop, the backup banner and
 * twenty button faces. The faces are built in pairs from one caption list, a normal face followed
 * by its pressed one, which the extra true flag marks.
 */
#include "player/profiles/ProfilePictures.h"

#include "platform/pictures/PictureTable.h"

namespace profiles {

void RegisterProfilePictures() {
  using pictures::Face;
  using pictures::Symbol;
  pictures::AddRows(kProfileBackTable, {{1, {535, 296}, Symbol::None, {}}});
  pictures::AddRows(kBackupBannerTable, {{1, {420, 179}, Symbol::Logo, QStringLiteral("Velmora Backup|location profiles")}});

  const QString captions[] = {QStringLiteral("Create New"),   QStringLiteral("Delete Selected"),
                              QStringLiteral("What is This?"), QStringLiteral("Ok"),
                              QStringLiteral("Set Location"),  QStringLiteral("Load Profile"),
                              QStringLiteral("Create Profile"), QStringLiteral("Quit"),
                              QStringLiteral("Cancel"),        QStringLiteral("Backup Profiles")};
  std::vector<pictures::PictureRow> rows;
  for (int pair = 0; pair < 10; ++pair) {
    const int normal = 2 * pair + 1;
    // Pairs 5 to 8 give faces 11 to 18 at 150 x 45. For example, pair 5 gives faces 11 and 12,
    // while pair 4 gives 9 and 10 at 103 x 30.
    const QSize size = normal >= 11 && normal <= 17 ? QSize(150, 45) : QSize(103, 30);
    rows.push_back(Face(normal, size, Symbol::None, captions[pair]));
    rows.push_back(Face(normal + 1, size, Symbol::None, captions[pair], true));
  }
  pictures::AddRows(kProfileButtonsTable, rows);
}

}  // namespace profiles
