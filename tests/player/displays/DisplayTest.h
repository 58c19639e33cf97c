// The real main window, loaded, with its three sound engines on the manual
// output (time moves only when the test renders) and songs put on the decks
// the way the deck loaders leave them: stream and channel, file name, and
// the two copies of the title.
#pragma once
#include <QByteArray>
#include <QString>
#include <vector>

#include "player/displays/LedDigits.h"
#include "audio/Engines.h"
#include "player/support/PlayerFixture.h"

namespace player_test {

class DisplayTest : public PlayerTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the fixture `song` on output 1, 2 or 3 (headphones), playing, and
  // records it in the deck state; returns the stream.
  int PutSong(int output, const QString& song = QStringLiteral("sound/sine1k.mp3"));
  // The title texts as a deck's loader writes them.
  void ShowTitle(int deck, const QString& text);
  // Renders `ms` of sound on every engine.
  void Render(int ms);

  // The five digits a time display shows, as "mm:ss.t" ('?' for a box
  // showing no digit).
  static QString Shown(const player::displays::TimeBoxes& boxes);
  // The digit a box shows, -1 for none.
  static int DigitOf(const controls::PictureBox& box);

  std::vector<QByteArray> images;
};

}  // namespace player_test
