// The window's picture tables. A button's pressed look is the picture after
// its resting one; the sizes are those of the controls that show them.
#include "player/window/Pictures.h"

#include "platform/pictures/PictureTable.h"
#include "platform/pictures/StandardPictures.h"
#include "player/mixer/MixerPictures.h"

namespace player {
namespace {

using pictures::Face;
using pictures::Lamp;
using pictures::Symbol;

// A two-state button: resting, pressed, and (for `states` 2) on, pressed.
void Toggle(std::vector<pictures::PictureRow>& rows, int first, QSize size, Symbol glyph, const QString& off,
            const QString& on, int states = 2) {
  rows.push_back(Face(first, size, glyph, off));
  rows.push_back(Face(first + 1, size, glyph, off, true));
  if (states < 2) return;
  rows.push_back(Face(first + 2, size, glyph, on));
  rows.push_back(Face(first + 3, size, glyph, on, true));
}

void Buttons() {
  std::vector<pictures::PictureRow> rows;
  Toggle(rows, 42, {190, 26}, Symbol::None, QStringLiteral("Auto-DJ may start"), QStringLiteral("Auto-DJ held"));
  Toggle(rows, 84, {60, 26}, Symbol::Loop, QStringLiteral("Skip"), QStringLiteral("Skip on"));
  // The load buttons of the list area, the list arrows and the iPod refresh.
  Toggle(rows, 114, {71, 60}, Symbol::None, QStringLiteral("Load Player 1"), {}, 1);
  Toggle(rows, 116, {71, 60}, Symbol::None, QStringLiteral("Load Player 2"), {}, 1);
  Toggle(rows, 118, {34, 24}, Symbol::ArrowLeft, {}, {}, 1);
  Toggle(rows, 120, {34, 24}, Symbol::ArrowRight, {}, {}, 1);
  rows.push_back(Face(122, {100, 20}, Symbol::None, QStringLiteral("Refresh iPod")));
  rows.push_back(Lamp(209, {20, 20}, false));
  rows.push_back(Lamp(210, {20, 20}, false));
  rows.push_back(Lamp(211, {20, 20}, true));
  rows.push_back(Lamp(212, {20, 20}, true));
  rows.push_back(Face(160, {85, 74}, Symbol::ArrowDown));
  rows.push_back(Face(161, {85, 74}, Symbol::ArrowDown, {}, true));
  rows.push_back(Face(162, {85, 74}, Symbol::ArrowUp));
  rows.push_back(Face(163, {85, 74}, Symbol::ArrowUp, {}, true));
  // The headphone cue buttons of deck 1 (213-215) and deck 2 (216-218):
  // resting, cueing, and the second look they blink to while cueing.
  for (int first : {213, 216}) {
    rows.push_back(Face(first, {37, 38}, Symbol::Headphones));
    rows.push_back(Face(first + 1, {37, 38}, Symbol::Headphones, {}, true));
    rows.push_back(Face(first + 2, {37, 38}, Symbol::Headphones));
  }
  rows.push_back(Face(220, {87, 33}, Symbol::None, QStringLiteral("Master")));
  rows.push_back(Face(221, {87, 33}, Symbol::None, QStringLiteral("Master"), true));
  pictures::AddRows(QStringLiteral("imgButtons"), rows);
}

void TimerPics() {
  pictures::AddTimerDigits();
  std::vector<pictures::PictureRow> rows;
  // The beat lights: 18 all dark, 19 to 22 the top to the bottom row lit.
  for (int step = 18; step <= 22; ++step) rows.push_back(pictures::BeatLights(step, {47, 69}, step - 18));
  rows.push_back(Face(59, {80, 30}, Symbol::Play, QStringLiteral("Start")));
  rows.push_back(Face(60, {80, 30}, Symbol::Play, QStringLiteral("Start"), true));
  rows.push_back(Face(62, {80, 30}, Symbol::Stop, QStringLiteral("Moving")));
  rows.push_back(Face(65, {60, 32}, Symbol::None, QStringLiteral("FX")));
  rows.push_back(Face(66, {60, 32}, Symbol::None, QStringLiteral("FX"), true));
  rows.push_back(Face(69, {81, 28}, Symbol::None, QStringLiteral("Auto-DJ")));
  rows.push_back(Face(70, {81, 28}, Symbol::None, QStringLiteral("Auto-DJ"), true));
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
  mixer::RegisterMixerPictures();
}

}  // namespace player
