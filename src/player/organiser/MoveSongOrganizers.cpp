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
  // Lines end in CR LF; a line is taken whole, so a line of blanks is a
  // pattern of blanks. Only a file with no content at all (or none) brings
  // in the built-in patterns: a file of line ends leaves the list empty,
  // and selecting its first entry is reported.
  for (const QString& line : text.split(QStringLiteral("\r\n")))
    if (!line.isEmpty()) t.step([&] { box.AddItem(line.toLower()); });
  if (text.isEmpty())
    for (const QString& pattern : BuiltInPatterns()) t.step([&] { box.AddItem(pattern); });
  t.step([&] { box.setListIndex(0); });
}

}  // namespace player::organiser
