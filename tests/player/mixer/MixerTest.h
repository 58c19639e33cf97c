// The real main window with its engines on the manual output, for the
// mixer's sliders, buttons and volume panel: songs loaded onto the decks
// as the DJ drops them, and pointer events as the window system sends
// them, at positions given in a control's own scale.
#pragma once
#include <QMouseEvent>
#include <cmath>

#include "player/decks/DeckTest.h"

namespace player_test {

class MixerTest : public DeckTest {
 protected:
  // Loads fixture `name` onto deck 1 or 2 (paused at its start), decoded to
  // its end: a stretch rendered before the decoder reaches it is silence.
  void LoadDeck(int deck, const QString& name = QStringLiteral("deck.mp3")) {
    player::views::ShowPage(*frm, kLibrary);
    const QString song = Song(name, QStringLiteral("deck%1-%2").arg(deck).arg(name));
    Select(frm->lvwFull(), AddRow(frm->lvwFull(), song));
    ASSERT_TRUE(Drop(frm->lvwFull(), frm->picJog(deck - 1)));
    ASSERT_NE(Channel(deck), 0);
    WaitDecoded(player::decks::DeckOf(*frm, deck).bytFile);
  }
  static qint32 Channel(int deck) { return deck == 1 ? modVariables::lngP1Channel : modVariables::lngP2Channel; }
  static int Hz(int deck) { return Engine(deck).GetFrequency(Channel(deck)); }
  static int Volume(int deck) { return Engine(deck).GetVolume(Channel(deck)); }

  // The pixel of a control at a position in its own scale.
  static QPointF PixelOf(controls::PictureBox& box, double x, double y) {
    return {(x - box.ScaleLeft()) * box.width() / box.ScaleWidth(),
            (y - box.ScaleTop()) * box.height() / box.ScaleHeight()};
  }

  // One pointer event at pixel `at` of `widget`: the button that changed
  // and the buttons held after it.
  static void Pointer(QWidget& widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
  }
  static void Press(QWidget& w, QPointF at, Qt::MouseButton b = Qt::LeftButton) {
    Pointer(w, QEvent::MouseButtonPress, at, b, b);
  }
  static void Drag(QWidget& w, QPointF at, Qt::MouseButtons held = Qt::LeftButton) {
    Pointer(w, QEvent::MouseMove, at, Qt::NoButton, held);
  }
  static void Release(QWidget& w, QPointF at, Qt::MouseButton b = Qt::LeftButton) {
    Pointer(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton);
  }
  static void ClickAt(QWidget& w, QPointF at = {2, 2}, Qt::MouseButton b = Qt::LeftButton) {
    Press(w, at, b);
    Release(w, at, b);
  }

  // Sets deck `index`'s pitch as the pitch keys and buttons do: through
  // the track's own move handler, with the left button.
  void PitchTo(int index, float hertz) { frm->picPitch(index).MouseMove(1, 0, 75, hertz); }
  // The crossfader's move handler at position x, left button held.
  void CrossfadeTo(float x) { frm->picCrossfade->MouseMove(1, 0, x, 0); }
};

}  // namespace player_test
