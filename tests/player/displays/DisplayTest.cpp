/*
 * Prepares each display test and clears up after it. SetUp reopens all three sound engines on
 * manual output with the FFT unit active, then loads the window and holds its ticks. PutSong fills
 * the deck globals the way a loader would. TearDown closes the engines and zeroes those shared
 * globals so the next test starts with empty decks. Shown and DigitOf read the time digits back
 * from the picture boxes.
 */
#include "DisplayTest.h"

#include <chrono>
#include <thread>

#include "audio/Engines.h"
#include "audio/SoundState.h"
#include "platform/sound/DecodedSong.h"
#include "player/decks/DeckVariables.h"
#include "player/window/TickGuard.h"

namespace player_test {

using namespace modVariables;

namespace {
// Output 1 and 2 are the decks; any other value picks the third (headphones) engine.
sound::SoundEngine& Engine(int output) {
  return output == 1 ? modFMod::Engine() : output == 2 ? modFMod2::Engine() : modFMod3::Engine();
}
}  // namespace

void DisplayTest::SetUp() {
  PlayerTest::SetUp();
  for (int output : {1, 2, 3}) {
    sound::SoundEngine& engine = Engine(output);
    engine.Close();
    ASSERT_TRUE(engine.SetOutput(sound::SoundEngine::Output::Manual));
    ASSERT_TRUE(engine.Init(44100, 32, sound::FSOUND_INIT_ENABLESYSTEMCHANNELFX));
    engine.DSP_SetActive(engine.DSP_GetFFTUnit(), true);
  }
  player::ticks::forgetReported();
  Load();
  HoldTheTicks(Window());
}

void DisplayTest::TearDown() {
  player::ticks::setStepRecorder(nullptr);
  for (int output : {1, 2, 3}) Engine(output).Close();
  // These globals outlive the engines closed above, so they are zeroed to keep stale handles out
  // of the next test.
  lngP1Stream = lngP1Channel = lngP2Stream = lngP2Channel = lngHPStream = lngHPChannel = 0;
  lngP1StreamB = lngP1ChannelB = lngP2StreamB = lngP2ChannelB = 0;
  iP1LoopStream = iP2LoopStream = 0;
  bHPOnP1 = bHPOnP2 = false;
  bDropPending = false;
  objDropItem = nullptr;
  objDropList = nullptr;
  PlayerTest::TearDown();
}

int DisplayTest::PutSong(int output, const QString& song) {
  // images keeps each song's bytes for the whole test, because the stream is opened from memory.
  images.push_back(ReadFile(Fixture(song)));
  const QByteArray& image = images.back();
  sound::SoundEngine& engine = Engine(output);
  const int stream = engine.Stream_Open(image, sound::FSOUND_LOADMEMORY, 0, int(image.size()));
  int error = 0;
  // Polls until the decoder holds the whole song; a null result skips the wait.
  auto decoded = sound::DecodedSong::Of(image, 0, 0, &error);
  while (decoded && !decoded->Complete()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const int channel = engine.Stream_PlayEx(sound::FSOUND_FREE, stream, 0, false);
  if (output == 1) {
    lngP1Stream = stream, lngP1Channel = channel, iP1LoopStream = 1;
    Window().DeckP1.sFilename = Fixture(song);
  } else if (output == 2) {
    lngP2Stream = stream, lngP2Channel = channel, iP2LoopStream = 1;
    Window().DeckP2.sFilename = Fixture(song);
  } else {
    lngHPStream = stream, lngHPChannel = channel;
  }
  return stream;
}

void DisplayTest::ShowTitle(int deck, const QString& text) {
  player::frmPlayer& frm = Window();
  auto& boxes = deck == 1 ? frm.picP1TitleScroll : frm.picP2TitleScroll;
  // f is the first title copy (0 for deck 1, 2 for deck 2) and s is the copy that trails it.
  const int f = deck == 1 ? 0 : 2, s = f + 1;
  frm.lblPlayerTitle(f).setLeft(0);
  frm.lblPlayerTitle(f).setCaption(text);
  boxes(f).setWidth(frm.lblPlayerTitle(f).Width());
  boxes(f).setLeft(0);
  // The trailing copy starts 350 twips past the end of the first.
  boxes(s).setLeft(boxes(f).Width() + 350);
  frm.lblPlayerTitle(s).setCaption(text);
  boxes(s).setWidth(frm.lblPlayerTitle(s).Width());
}

void DisplayTest::Render(int ms) {
  // 44.1 samples per millisecond at 44100 Hz, truncated; for example Render(16) renders 705
  // samples.
  for (int output : {1, 2, 3}) Engine(output).Render(static_cast<int>(ms * 44.1));
}

int DisplayTest::DigitOf(const controls::PictureBox& box) {
  const int n = box.Picture().Number();
  // Pictures 1 to 10 of imgTimerPics map to digits 0 to 9, so picture 4 reads as 3; any other
  // picture or list gives -1.
  return n >= 1 && n <= 10 && box.Picture().List() == QStringLiteral("imgTimerPics") ? n - 1 : -1;
}

QString DisplayTest::Shown(const player::displays::TimeBoxes& boxes) {
  QString text;
  for (int i = 0; i < 5; ++i) {
    const int d = DigitOf(*boxes[i]);
    text += d < 0 ? QChar('?') : QChar('0' + d);
    if (i == 1) text += ':';
    if (i == 3) text += '.';
  }
  return text;
}

}  // namespace player_test
