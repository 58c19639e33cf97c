// The window's picture tables. A button's pressed look is the picture after
// its resting one; the sizes are those of the controls that show them.
#include "player/window/Pictures.h"

#include "platform/pictures/PictureTable.h"
#include "platform/pictures/StandardPictures.h"

namespace player {
namespace {

using pictures::Face;
using pictures::Symbol;

// The headphone cue buttons of deck 1 (213-215) and deck 2 (216-218):
// resting, cueing, and the second look they blink to while cueing. The
// panel buttons' pictures are drawn from their look table (PanelLooks.h).
void Buttons() {
  std::vector<pictures::PictureRow> rows;
  for (int first : {213, 216}) {
    rows.push_back(Face(first, {37, 38}, Symbol::Headphones));
    rows.push_back(Face(first + 1, {37, 38}, Symbol::Headphones, {}, true));
    rows.push_back(Face(first + 2, {37, 38}, Symbol::Headphones));
  }
  pictures::AddRows(QStringLiteral("imgButtons"), rows);
}

void TimerPics() {
  pictures::AddTimerDigits();
  std::vector<pictures::PictureRow> rows;
  // The beat lights: 18 all dark, 19 to 22 the top to the bottom row lit.
  for (int step = 18; step <= 22; ++step) rows.push_back(pictures::BeatLights(step, {47, 69}, step - 18));
  // The move-songs panel's buttons: one and two arrows right (51-54), one
  // and two arrows left (55-58), Start, Stop and Close. Stop has no pressed
  // look: 62 is drawn as 61, so a move's Stop never seems to sink.
  const std::pair<int, Symbol> arrows[] = {
      {51, Symbol::ArrowRight}, {53, Symbol::FastForward}, {55, Symbol::ArrowLeft}, {57, Symbol::Rewind}};
  for (const auto& [number, glyph] : arrows) {
    rows.push_back(Face(number, {50, 45}, glyph));
    rows.push_back(Face(number + 1, {50, 45}, glyph, {}, true));
  }
  rows.push_back(Face(59, {134, 49}, Symbol::None, QStringLiteral("START")));
  rows.push_back(Face(60, {134, 49}, Symbol::None, QStringLiteral("START"), true));
  rows.push_back(Face(61, {134, 49}, Symbol::None, QStringLiteral("STOP")));
  rows.push_back(Face(62, {134, 49}, Symbol::None, QStringLiteral("STOP")));
  rows.push_back(Face(63, {84, 49}, Symbol::None, QStringLiteral("CLOSE")));
  rows.push_back(Face(64, {84, 49}, Symbol::None, QStringLiteral("CLOSE"), true));
  pictures::AddRows(QStringLiteral("imgTimerPics"), rows);
}

void Playlists() {
  std::vector<pictures::PictureRow> rows;
  for (int page = 0; page <= 10; ++page) rows.push_back(Face(page + 1, {71, 32}, Symbol::None, PageName(page)));
  pictures::AddRows(QStringLiteral("imgPlaylists"), rows);
}

// The scroll thumb; the sliders' knobs come with the mixer's pictures.
void Knobs() { pictures::AddRows(QStringLiteral("frmPlayer.knobs"), {Face(3, {66, 1}, Symbol::None, {}, true)}); }

}  // namespace

const char* PageName(int page) {
  static const char* names[] = {"Search",   "Library", "Most Played", "DJ Playlist", "Auto-DJ", "Requests",
                                "Watch",    "Notes",   "Favorites",   "New Songs",   "iPod"};
  return page >= 0 && page <= 10 ? names[page] : "";
}

void RegisterPlayerPictures() {
  Buttons();
  TimerPics();
  Playlists();
  Knobs();
}

}  // namespace player
