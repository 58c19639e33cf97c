// A song played to its end, as the window's fast tick finds it: a stream
// that has run out stops its deck (the song stays loaded), one caught
// within its last 2 ms still playing waits paused at its cue; a deck whose
// song ran out is a stopped deck for every control. The songs play on the
// manual output; the window's own fast tick runs between the rendered steps.
#include <QTest>

#include "player/decks/DeckTest.h"
#include "player/decks/Headphones.h"
#include "player/decks/KeyLock.h"
#include "player/panels/PanelSupport.h"
#include "player/standby/frmStandby.h"
#include "player/window/PlayerVariables.h"

namespace player_test {
namespace {

constexpr const char* kRefusal = "Stop playing music before you Power Down";

class EndOfSongTest : public DeckTest {
 protected:
  void SetUp() override {
    DeckTest::SetUp();
    OwnDevices();
    frm->show();
    player::standby::frmStandby::Instance();
  }

  controls::Label& PlayButton(int deck) { return deck == 1 ? frm->lblPlayer1Play(9) : frm->lblPlayer2Play(11); }
  // A Library row of `song` loaded into `deck` with its load button, decoded
  // to its end (so that rendering never waits for the decoder).
  void LoadByButton(int deck, const QString& song) {
    player::views::ShowPage(*frm, kLibrary);
    controls::ListView& library = frm->lvwFull();
    library.ListItems.Clear();
    Select(library, AddRow(library, song));
    ClickButton(*frm, deck == 1 ? 142 : 143);
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    ASSERT_EQ(d.s.sFilename, song);
    WaitDecoded(d.bytFile);
  }
  // The 4-second song on deck 1, started with its Play button.
  player::decks::Deck Playing() {
    LoadByButton(1, Song("song4s.mp3"));
    Click(PlayButton(1));
    const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
    EXPECT_FALSE(Paused(1, d.lngChannel));
    return d;
  }
  // Plays `output` on until `stream` stands at `ms` (past its end: rendered
  // on that far), in the 16 ms steps of the window's fast tick, which runs
  // after each. A display tick 500 ms before the end fills the bars.
  void PlayTo(int output, qint32 stream, int ms) {
    const long target = std::lround(ms * 44.1);
    const long fill = std::lround((Engine(output).Stream_GetLengthMs(stream) - 500) * 44.1);
    for (long at = std::lround(Time(output, stream) * 44.1); at < target;) {
      const long frames = std::min(705L, target - at);
      if (at < fill && at + frames >= fill) frm->TimerScrollTitles_Timer();
      Engine(output).Render(int(frames));
      at += frames;
      frm->TimerSpectrum_Timer();
    }
  }
  // Whether a deck's progress bar, here or on the stand-by window, shows
  // empty (light cyan where a nearly played song would be blue).
  static bool Empty(controls::PictureBox& bar) {
    const QImage image = bar.Snapshot();
    return image.pixelColor(image.width() * 3 / 4, image.height() / 2) == QColor(128, 255, 255);
  }
  bool BarsEmpty(int deck) {
    return Empty(frm->picSongProgress(deck - 1)) &&
           Empty(player::standby::frmStandby::Instance().picSongProgress(deck - 1));
  }
  int Refusals() const {
    const auto texts = MessageTexts();
    return int(std::count(texts.begin(), texts.end(), QString::fromLatin1(kRefusal)));
  }
};

// Where the tick finds the song: run out (stopped), within 2 ms of its end
// and still playing (paused at its cue, its lock open, its bars empty), or
// 3 ms before (it plays on).
TEST_F(EndOfSongTest, TheTickEndsASongByWhereItFindsIt) {
  struct Case {
    const char* name;
    int beforeEnd;  // ms; negative: past the end
    bool stopped, paused;
  };
  const Case cases[] = {
      {"run out", -100, true, false},
      {"1 ms before its end", 1, false, true},
      {"2 ms before its end", 2, false, true},
      {"3 ms before its end", 3, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const player::decks::Deck d = Playing();
    const qint32 stream = d.lngStream;
    const int length = Engine(1).Stream_GetLengthMs(stream);
    player::decks::SetKeyLock(*frm, 1, true, false);
    PlayTo(1, stream, length - c.beforeEnd);

    EXPECT_EQ(d.lngChannel == 0, c.stopped);
    EXPECT_EQ(d.s.sFilename, TempFolder() + "song4s.mp3") << "the song stays loaded";
    EXPECT_EQ(player::decks::IsPlayerPlaying(*frm, 1), !c.stopped && !c.paused);
    if (c.stopped) {
      EXPECT_EQ(d.lngStream, 0);
      EXPECT_FALSE(Engine(1).Stream_Close(stream));
    }
    if (c.paused) {
      EXPECT_TRUE(Paused(1, d.lngChannel));
      EXPECT_EQ(Time(1, stream), 0) << "back at its cue";
    }
    if (!c.stopped && !c.paused) {
      EXPECT_EQ(Time(1, stream), length - c.beforeEnd);
    }
    const bool ended = c.stopped || c.paused;
    EXPECT_EQ(modVariables::bP1Locked, !ended);
    EXPECT_EQ(ButtonPicture(150), ended ? 209 : 211);
    EXPECT_EQ(BarsEmpty(1), ended);
    player::decks::StopPlayer1(*frm, true);
  }
}

// The song played to its end leaves a stopped deck, whatever control asks:
// Power Down asks its question, Match Bpm gets past its playing test, Play
// starts the song again from its start (and a second pass ends alike), and
// the load button loads another song.
TEST_F(EndOfSongTest, ADeckWhoseSongRanOutIsAStoppedDeck) {
  const player::decks::Deck d = Playing();
  const int length = Engine(1).Stream_GetLengthMs(d.lngStream);
  PlayTo(1, d.lngStream, length + 100);
  ASSERT_EQ(d.lngChannel, 0);

  ClickButton(*frm, 6);
  EXPECT_TRUE(frm->picPLMenu()(101).Visible());
  EXPECT_EQ(frm->lblPlaylistInfo()(12).Caption(), "shutdown");
  EXPECT_EQ(Refusals(), 0);
  ClickButton(*frm, 6);

  // Deck 2 holds no song: the match goes past its playing test to refuse that.
  QTest::mouseClick(&frm->lblFXLabel(20), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_EQ(MessageTexts().back(),
            "Cannot match pitch because\r\none of the songs loaded is not an MP3 or OGG!\r\n\r\n"
            "If the songs is an MP3 then it can store song information.");

  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    Click(PlayButton(1));
    ASSERT_NE(d.lngChannel, 0);
    EXPECT_TRUE(player::decks::IsPlayerPlaying(*frm, 1));
    EXPECT_EQ(Time(1, d.lngStream), 0);
    WaitDecoded(d.bytFile);  // the start read the song's file again
    RenderMs(1, 200);
    EXPECT_GT(Peak(RenderMs(1, 50)), 0.1f) << "it sounds again";
    PlayTo(1, d.lngStream, length + 100);
    EXPECT_EQ(d.lngChannel, 0);
  }

  const QString next = Song("deck.mp3");
  LoadByButton(1, next);
  EXPECT_TRUE(Paused(1, d.lngChannel));
  EXPECT_EQ(frm->lblPlayerTitle(0).Caption(), "Night Drive    -    Velmora Test    -    House");
}

// With Auto-DJ on and no cross-fade running, the plain end leaves a song
// that ran out to the Auto-DJ; the deck plays no more all the same, so
// Power Down asks its question.
TEST_F(EndOfSongTest, WithAutoDjOnASongThatRanOutIsLeftAloneButPlaysNoMore) {
  modVariables::bAutoDJ = true;
  const player::decks::Deck d = Playing();
  PlayTo(1, d.lngStream, Engine(1).Stream_GetLengthMs(d.lngStream) + 100);
  EXPECT_NE(d.lngChannel, 0);
  EXPECT_FALSE(player::decks::IsPlayerPlaying(*frm, 1));
  ClickButton(*frm, 6);
  EXPECT_TRUE(frm->picPLMenu()(101).Visible());
  EXPECT_EQ(Refusals(), 0);
  modVariables::bAutoDJ = false;
}

// A deck's song cued on the headphones ends there: the deck is stopped,
// which takes the headphones back.
TEST_F(EndOfSongTest, ASongCuedOnTheHeadphonesEndsItsDeck) {
  LoadByButton(1, Song("song4s.mp3"));
  const player::decks::Deck d = player::decks::DeckOf(*frm, 1);
  Click(frm->picPLMenu()(153));
  ASSERT_TRUE(d.bHPOn);
  WaitDecoded(modVariables::bytHPFile);
  Click(PlayButton(1));
  const qint32 headphones = modVariables::lngHPStream;
  ASSERT_FALSE(Paused(3, modVariables::lngHPChannel));
  PlayTo(3, headphones, Engine(3).Stream_GetLengthMs(headphones) + 100);
  EXPECT_EQ(d.lngChannel, 0);
  EXPECT_FALSE(d.bHPOn);
  EXPECT_EQ(modVariables::lngHPStream, 0);
  EXPECT_EQ(ButtonPicture(153), 213);
  EXPECT_EQ(d.s.sFilename, TempFolder() + "song4s.mp3");
}

}  // namespace
}  // namespace player_test
