#include "player/organiser/MoveSongOrganizers.h"

#include "frame/Trap.h"
#include "frame/modVariables.h"
#include "player/organiser/MovePattern.h"
#include "player/organiser/ReadFullFile.h"
#include "player/window/frmPlayer.h"

namespace player::organiser {

void LoadMoveSongOrganizers(frmPlayer& frm) {
  frame::Trap t{QStringLiteral("frmPlayer"), QStringLiteral("LoadMoveSongOrganizers")};
  controls::ComboBox& box = frm.cboSongInfo(4);
  QString text;
  t.step([&] { text = ReadFullFile(modVariables::sBasePath + QStringLiteral("movesongorganizers.lst")); });
  // Lines end in CR LF; a line of blanks is no pattern: with it a song
  // would land beside the root under a name of blanks.
  for (const QString& line : text.split(QStringLiteral("\r\n")))
    if (!line.trimmed().isEmpty()) t.step([&] { box.AddItem(line.toLower()); });
  if (box.ListCount() == 0)
    for (const QString& pattern : BuiltInPatterns()) t.step([&] { box.AddItem(pattern); });
  t.step([&] { box.setListIndex(0); });
}

}  // namespace player::organiser
