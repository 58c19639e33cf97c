// The real main window with the decks on the manual output, reached through
// its controls: the FX corners, the menus' hot spots, the effect panels'
// hot spots and the jog wheels' mouse events.
#pragma once
#include <QTest>
#include <cmath>

#include "player/decks/DeckTest.h"
#include "player/mixer/BrakeAuto.h"
#include "player/mixer/FxAmount.h"
#include "player/mixer/FxMenu.h"
#include "player/mixer/JogWheel.h"
#include "player/mixer/PlayerControls.h"
#include "player/window/PlayerVariables.h"

namespace player_test {

class FxTest : public DeckTest {
 protected:
  // A left click on a label or picture box, as the window system delivers it.
  static void ClickOn(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2)); }

  QString Readout(int index) const { return frm->lblFXSettings(index).Caption(); }
  int TimerPicture(int box) const { return frm->picFXSettings(box).Picture().Number(); }
  int JogFrame(int deck) const { return frm->picJog(deck - 1).Picture().Number(); }

  // Deck `deck` holds deck.mp3 (3 s of a 440 Hz sine), paused at 0, decoded
  // to its end: a stretch rendered before the decoder reaches it stands
  // still, so a test's rendering would otherwise race the decoder.
  void LoadDeck(int deck, const QString& song = QStringLiteral("deck.mp3")) {
    ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, deck == 1, Song(song, QStringLiteral("d%1-").arg(deck) + song), false));
    WaitDecoded(player::decks::DeckOf(*frm, deck).bytFile);
  }
  qint32 Channel(int deck) const { return deck == 1 ? modVariables::lngP1Channel : modVariables::lngP2Channel; }
  qint32 Stream(int deck) const { return deck == 1 ? modVariables::lngP1Stream : modVariables::lngP2Stream; }
  void Play(int deck) { Engine(deck).SetPaused(Channel(deck), false); }
  bool Paused(int deck) const { return Engine(deck).GetPaused(Channel(deck)); }
  int Position(int deck) const { return Engine(deck).Stream_GetTime(Stream(deck)); }

  // The effect chosen from the deck's Player Controls menu: 1 Flanger, 2 Echo, 3 Brakes.
  void ChooseEffect(int deck, int row) {
    ClickOn(frm->lblSongInfo(deck == 1 ? 6 : 12));
    ASSERT_TRUE(frm->picFXMenu(deck - 1).Visible());
    static const int deck2Rows[] = {7, 6, 5, 4};
    ClickOn(frm->lblFXLabel(deck == 1 ? row : deck2Rows[row]));
  }
  // The brake type chosen in the deck's brake-type menu, opened from its panel.
  void ChooseBrake(int deck, const QString& type) {
    ClickOn(frm->lblFXSettings(deck == 1 ? 5 : 12));
    ASSERT_TRUE(frm->picFXMenu(deck == 1 ? 2 : 3).Visible());
    int row = 0;
    if (type == "Skip Brake") row = deck == 1 ? 16 : 8;
    else if (type == "Echo Brake") row = deck == 1 ? 15 : 9;
    else row = deck == 1 ? 14 : 10;
    ClickOn(frm->lblFXLabel(row));
  }

  // The jog wheel of `deck` at `angle` degrees (0 straight below the centre,
  // growing counter-clockwise on the screen) and `radius` twips out, as a
  // pixel of the wheel.
  QPoint WheelPoint(int, double angle, double radius = 1850) const {
    const double a = angle * M_PI / 180;
    const double x = radius * std::sin(a), y = -radius * std::cos(a);  // the wheel's scale: Y up
    return QPoint(int(std::lround((x + 2115) / 15.0)), int(std::lround((2107 - y) / 15.0)));
  }
  void JogPress(int deck, double angle, double radius = 1850) {
    QTest::mousePress(&frm->picJog(deck - 1), Qt::LeftButton, Qt::NoModifier, WheelPoint(deck, angle, radius));
  }
  void JogMove(int deck, double angle, Qt::MouseButtons held = Qt::LeftButton) {
    controls::PictureBox& wheel = frm->picJog(deck - 1);
    const QPointF at = WheelPoint(deck, angle);
    QMouseEvent event(QEvent::MouseMove, at, wheel.mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&wheel, &event);
  }
  void JogRelease(int deck, double angle) {
    QTest::mouseRelease(&frm->picJog(deck - 1), Qt::LeftButton, Qt::NoModifier, WheelPoint(deck, angle));
  }
  // `steps` jog steps of 10 degrees each, clockwise (positive) or back,
  // the clock moving `gap` seconds before each. The hand lets go and grabs
  // the wheel again at the top before it reaches the bottom.
  void Turn(int deck, int steps, double gap = 1.0) {
    double angle = 180;
    JogPress(deck, angle);
    for (int i = 0; i < std::abs(steps); ++i) {
      if (angle <= 40 || angle >= 320) {
        JogRelease(deck, angle);
        angle = 180;
        JogPress(deck, angle);
      }
      clock.Advance(gap);
      angle += steps > 0 ? -10 : 10;
      JogMove(deck, angle);
    }
    JogRelease(deck, angle);
  }

  // One display tick after 20 ms of sound.
  void Tick() {
    Engine(1).Render(882);
    Engine(2).Render(882);
    clock.Advance(0.02);
    frm->TimerScrollTitles_Timer();
  }
};

}  // namespace player_test
