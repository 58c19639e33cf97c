// The real main window with both decks and the headphones on the manual
// output, for the Auto-DJ: songs made from the committed fixtures, a bound
// list and a Library to draw from, and a run of the window's own ticks
// (fast, Auto-DJ, one second) between rendered slices of sound.
#pragma once
#include <QTest>

#include "player/autodj/AutoDJNext.h"
#include "player/autodj/AutoDJState.h"
#include "player/decks/DeckTest.h"
#include "player/panels/PanelSupport.h"
#include "player/window/PlayerVariables.h"

namespace player_test {

class AutoDJTest : public DeckTest {
 protected:
  // The ticks run only when a test makes them: a real timer firing while a
  // step pumps events would take a second crossfader step between two of
  // the test's ticks.
  void SetUp() override {
    DeckTest::SetUp();
    HoldTheTicks(*frm);
  }

  static void ClickOn(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); }

  // The Auto-DJ button opens its menu; the menu's on/off row switches.
  void ToggleAutoDJ() {
    if (!frm->picPLMenu()(126).Visible()) ClickButton(*frm, 125);
    ClickOn(frm->lblFXLabel(23));
  }

  // `count` songs in `list`, copies of fixture `fixture` named <stem>N.mp3.
  std::vector<QString> AddSongs(controls::ListView& list, const QString& stem, int count,
                                const QString& fixture = QStringLiteral("loop.mp3")) {
    std::vector<QString> paths;
    for (int i = 1; i <= count; ++i) {
      paths.push_back(Song(fixture, stem + QString::number(i) + ".mp3"));
      AddRow(list, paths.back(), stem + QString::number(i));
    }
    return paths;
  }

  bool LoadDeck(int deck, const QString& path) {
    const bool loaded = player::decks::LoadSongByFilename(*frm, deck == 1, path, false, false);
    if (loaded) WaitDecoded(player::decks::DeckOf(*frm, deck).bytFile);
    return loaded;
  }

  // Runs the player for `seconds`: 10 ms of sound on each deck, then the fast
  // tick; the Auto-DJ tick every 400 ms and the one-second tick every second,
  // the fake clock moving along. `each` runs after every slice.
  template <class F>
  void Run(double seconds, F&& each) {
    const int slices = int(std::lround(seconds * 100));
    for (int i = 1; i <= slices; ++i) {
      ++slice_;
      for (int deck : {1, 2}) Engine(deck).Render(441);
      clock.Advance(0.01);
      frm->TimerSpectrum_Timer();
      if (slice_ % 40 == 0) player::autodj::TimerAutoDJ_Timer(*frm);
      if (slice_ % 100 == 0) {
        frm->TimerOneSecond_Timer();
        // A song just loaded is decoded before it is heard.
        for (int deck : {1, 2}) WaitDecoded(player::decks::DeckOf(*frm, deck).bytFile);
      }
      each();
    }
  }
  void Run(double seconds) {
    Run(seconds, [] {});
  }

  bool Playing(int deck) { return player::decks::IsPlayerPlaying(*frm, deck); }

  long slice_ = 0;
};

}  // namespace player_test
