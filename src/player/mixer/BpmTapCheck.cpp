#include "player/mixer/BpmTapCheck.h"

#include <cmath>

#include "frame/Messages.h"
#include "platform/Clock.h"
#include "player/decks/Deck.h"
#include "player/decks/DeckVariables.h"
#include "player/decks/SongTags.h"
#include "player/mixer/BpmTap.h"
#include "player/views/RowPropagation.h"
#include "player/window/frmPlayer.h"
#include "songs/SongINI.h"

namespace player::mixer {

bool CheckTappedBPM(frmPlayer& frm) {
  using modVariables::dblTapBPM;
  if (!(platform::clock().Monotonic() - modFunctions::sngLastTap > 3.0 && !modVariables::bTapDone &&
        dblTapBPM > 50 && dblTapBPM < 220 && modFunctions::lngTapCount >= 5))
    return false;
  const int deck = modVariables::iTapPlayer;
  QString song;
  if (deck == 1 || deck == 2) {
    const decks::Deck d = decks::DeckOf(frm, deck);
    // Only the song the taps were made on: a load since then keeps the
    // deck's BPM, which is not the new song's.
    if (d.s.sBPMSong == d.s.sFilename) song = d.s.sFilename;
  }
  // A song that can hold no BPM (a WMA file, an empty deck) closes the
  // tapping too and lets the tick go on: left open, it would end every tick
  // here until a deck stopped, and no play would be counted meanwhile.
  if (CanStoreBPM(song)) {
    const decks::SongTags tags = decks::ReadSongTags(song);
    QString tapped = BpmText(dblTapBPM);
    const QString stored = songs::QuerySongInfo(song, QStringLiteral("BPM"));
    if (stored == QLatin1String("NONE")) {
      views::UpdatePlaylistBPM(frm, song, tapped);
    } else {
      bool number = false;
      const double value = stored.trimmed().toDouble(&number);
      // Numbers, not texts: a stored 128.0 (the form a click on the digits
      // stores) is a tapped 128, and a reminder to save it again would ask
      // for a change that changes nothing.
      if (!number || std::lround(value * 10) != std::lround(dblTapBPM * 10))
        frame::AddNewMessage(QStringLiteral("Click the 'BPMs' to save this BPM for\r\n") + tags.Title +
                                 QStringLiteral("\r\n") + tags.Artist,
                             QStringLiteral("Simple"), true, false, QStringLiteral("Crit"), 1, 5, true);
    }
  }
  modVariables::bTapDone = true;
  return false;
}

}  // namespace player::mixer
