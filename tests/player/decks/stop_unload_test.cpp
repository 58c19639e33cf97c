// Stopping a deck back to rest with its song kept, and emptying it.
#include "platform/Timer.h"
#include "player/decks/DeckTest.h"
#include "player/panels/PanelSupport.h"
#include "player/standby/frmStandby.h"
#include "player/ticker/TickerLooks.h"
#include "player/ticker/TickerSupport.h"

namespace player_test {
namespace {

using StopTest = DeckTest;

// Parks a loop's stream B on deck 1's image and returns it.
qint32 ParkStreamB() {
  const QByteArray image = modVariables::bytP1File;
  modVariables::lngP1StreamB = modFMod::Engine().Stream_Open(image, sound::FSOUND_LOADMEMORY, 0, int(image.size() - 1));
  modVariables::lngP1ChannelB =
      modFMod::Engine().Stream_PlayEx(sound::FSOUND_FREE, modVariables::lngP1StreamB, 0, true);
  return modVariables::lngP1StreamB;
}

TEST_F(StopTest, StopTable) {
  struct Case {
    const char* name;
    bool load;
    bool playing;
    bool force;
    bool loop;
    bool stops;
    const char* elapsed;
    const char* remaining;
  };
  const Case cases[] = {
      {"no channel: nothing", false, false, true, false, false, nullptr, nullptr},
      {"playing, not forced: nothing", true, true, false, false, false, nullptr, nullptr},
      {"playing, forced", true, true, true, false, true, "00000", "00030"},
      {"paused, not forced", true, false, false, false, true, "00000", "00030"},
      {"paused with a loop: the loop's bounds", true, false, true, true, true, "00015", "00025"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player::decks::UnloadPlayer(*frm, 1);
    frm->DeckP1.CueTime = 777;  // a cue a caller stored on an empty deck
    if (c.load) {
      ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("deck.mp3"), false));
    }
    const qint32 stream = modVariables::lngP1Stream;
    if (c.playing) Engine(1).SetPaused(modVariables::lngP1Channel, false);
    frm->DeckP1.Loop = c.loop;
    frm->DeckP1.LoopStart = 1500;
    frm->DeckP1.LoopStop = 2500;
    modVariables::bP1Locked = true;
    frm->picPLMenu()(150).setPicture(frm->imgButtons.ListImages(211).Picture);
    const qint32 streamB = c.load ? ParkStreamB() : 0;

    player::decks::StopPlayer1(*frm, c.force);

    if (!c.stops) {
      EXPECT_EQ(modVariables::lngP1Stream, stream);
      EXPECT_TRUE(modVariables::bP1Locked);
      if (!c.load) {
        EXPECT_DOUBLE_EQ(frm->DeckP1.CueTime, 777);
      }
      continue;
    }
    EXPECT_EQ(modVariables::lngP1Channel, 0);
    EXPECT_EQ(modVariables::lngP1Stream, 0);
    EXPECT_FALSE(Engine(1).Stream_Close(stream));
    // The loop's stream B goes with the deck's stream.
    EXPECT_EQ(modVariables::lngP1StreamB, 0);
    EXPECT_FALSE(Engine(1).Stream_Close(streamB));
    EXPECT_FALSE(frm->DeckP1.bCueSet);
    EXPECT_DOUBLE_EQ(frm->DeckP1.CueTime, 0);
    EXPECT_DOUBLE_EQ(frm->DeckP1.CuePresetTime, 0);
    EXPECT_FALSE(modVariables::bP1Locked);
    EXPECT_EQ(ButtonPicture(150), 209);
    EXPECT_EQ(frm->picBeatLights(0).Picture().Number(), 18);
    EXPECT_EQ(frm->picJog(0).Picture().Number(), 1);
    EXPECT_EQ(Digits(0), c.elapsed);
    EXPECT_EQ(Digits(6), c.remaining);
    // The song stays loaded, its loop too.
    EXPECT_EQ(frm->DeckP1.sFilename, TempFolder() + "deck.mp3");
    EXPECT_EQ(frm->DeckP1.Loop, c.loop);
    EXPECT_TRUE(modVariables::bTapDone);
  }
}

TEST_F(StopTest, StopReleasesTheHeadphonesFollowingThisDeckOnly) {
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("deck.mp3"), false));
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, false, Song("clicks.mp3"), false));
  modVariables::bHPOnP1 = true;
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, frm->DeckP1.sFilename, false, true));
  const qint32 hp = modVariables::lngHPStream;
  ASSERT_NE(hp, 0);

  player::decks::StopPlayer2(*frm, true);
  EXPECT_EQ(modVariables::lngHPStream, hp);
  EXPECT_TRUE(modVariables::bHPOnP1);

  player::decks::StopPlayer1(*frm, true);
  EXPECT_EQ(modVariables::lngHPStream, 0);
  EXPECT_EQ(modVariables::lngHPChannel, 0);
  EXPECT_FALSE(modVariables::bHPOnP1);
  EXPECT_FALSE(Engine(3).Stream_Close(hp));
  EXPECT_EQ(ButtonPicture(153), 213);
}

using UnloadTest = DeckTest;

TEST_F(UnloadTest, UnloadTable) {
  struct Case {
    const char* name;
    int deck;          // as passed
    bool load;
    bool playing;
    bool loop;
    bool empties;
  };
  const Case cases[] = {
      {"deck 0: nothing", 0, true, false, false, false},   {"deck 3: nothing", 3, true, false, false, false},
      {"empty deck", 1, false, false, false, true},        {"waiting deck", 1, true, false, false, true},
      {"playing deck", 1, true, true, false, true},        {"looping deck", 1, true, true, true, true},
      {"deck 2 playing", 2, true, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int deck = c.deck == 2 ? 2 : 1;
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    if (c.load) {
      ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, deck == 1, Song("deck.mp3"), false));
    }
    if (c.playing) Engine(deck).SetPaused(d.lngChannel, false);
    d.s.Loop = c.loop;
    d.s.LoopStart = 1000;
    d.s.LoopStop = 2000;
    const qint32 streamB = c.load && deck == 1 ? ParkStreamB() : 0;

    player::decks::UnloadPlayer(*frm, c.deck);

    if (!c.empties) {
      EXPECT_NE(d.lngChannel, 0);
      EXPECT_FALSE(d.s.sFilename.isEmpty());
      player::decks::UnloadPlayer(*frm, deck);
      continue;
    }
    EXPECT_EQ(d.lngChannel, 0);
    EXPECT_EQ(d.s.sFilename, "");
    EXPECT_FALSE(d.s.Loop);
    EXPECT_DOUBLE_EQ(d.s.LoopStart, 0);
    EXPECT_DOUBLE_EQ(d.s.LoopStop, 0);
    EXPECT_EQ(d.lngStreamB, 0);
    if (streamB) {
      EXPECT_FALSE(Engine(1).Stream_Close(streamB));
    }
    const int first = d.firstTitle();
    EXPECT_EQ(frm->lblPlayerTitle(first).Caption(), "  Drag Song Here");
    EXPECT_EQ(frm->lblPlayerTitle(first + 1).Caption(), "  Drag Song Here");
    EXPECT_DOUBLE_EQ(d.picTitleScroll(first).Left(), 0);
    EXPECT_DOUBLE_EQ(d.picTitleScroll(first + 1).Left(), d.picTitleScroll(first).Width() + 800);
    EXPECT_EQ(BPMDigits(deck), "0000");
    EXPECT_EQ(Digits(d.firstDigit()), "00000");
    EXPECT_EQ(Digits(d.firstDigit() + 6), "00000");
    EXPECT_EQ(d.s.iMeterLevel, 1);
  }
}

TEST_F(UnloadTest, TheEmptyDeckLoadsAgain) {
  const QString song = Song("deck.mp3");
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, song, false));
  player::decks::UnloadPlayer(*frm, 1);
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, song, false));
  EXPECT_TRUE(Engine(1).GetPaused(modVariables::lngP1Channel));
  EXPECT_EQ(frm->lblPlayerTitle(0).Caption(), "Night Drive    -    Velmora Test    -    House");
  EXPECT_EQ(Digits(6), "00030");
}

// A deck is emptied when its song is deleted: Remove on the Library row,
// then Yes. Its song message was on show, with a critical notice on top
// (red on both windows); the unload ends that display: the ticker falls
// idle in its yellow on both windows, the deck's marker row leaves the
// queue and the row behind it waits its own time. (A WMA, so that no
// "File Deleted!" notice comes on after.)
TEST_F(UnloadTest, DeletingTheDecksSongEndsItsMessageOnTheTicker) {
  using namespace player::ticker;
  frame::SetMessageSink([this](const frame::MessageRow& row) {
    messages.push_back(row);
    AddNewMessage(*frm, {row.Message, row.Type, row.Alignment, row.Clickable, row.SubType, row.Priority,
                         row.WaitTime, row.Blink});
  });
  const QString song = Song("tone.wma");
  player::views::ShowPage(*frm, kLibrary);
  controls::ListView& library = frm->lvwFull();
  Select(library, AddRow(library, song));
  ClickButton(*frm, 142);
  ASSERT_EQ(frm->DeckP1.sFilename, song);
  ASSERT_TRUE(frm->bScrollMessage);
  AddNewMessage(*frm, Simple("waiting", 3, 6));

  Select(library, 1);
  ClickButton(*frm, 5);
  ASSERT_TRUE(frm->picPLMenu()(101).Visible());
  // The notice comes on while the question waits, so that the texts are red
  // on both windows at the moment of Yes: only the unload turns them yellow.
  // The window's real one-second tick, which would recolour them too, is
  // held meanwhile.
  const platform::TickHold noTick;
  AddNewBasicMessage(*frm, QStringLiteral("on top"));
  const controls::Label& mirror = *player::standby::frmStandby::Instance().lblMessage;
  ASSERT_EQ(frm->lblMessage->ForeColor(), kRed);
  ASSERT_EQ(mirror.ForeColor(), kRed);
  ClickButton(*frm, 102);
  EXPECT_FALSE(QFile::exists(song));
  EXPECT_EQ(frm->DeckP1.sFilename, "");
  EXPECT_FALSE(frm->bScrollMessage);
  EXPECT_TRUE(frm->bNoMessage);
  EXPECT_FALSE(frm->picMessHolder().Visible());
  EXPECT_EQ(QueueTexts(*frm), QStringList({"1:waiting/Simple"}));
  EXPECT_EQ(frm->iNoMessageMax, 6);
  EXPECT_EQ(frm->lblMessage->ForeColor(), kYellow);
  EXPECT_EQ(mirror.ForeColor(), kYellow);
  EXPECT_EQ(frm->lblMessage->cursor().shape(), Qt::ArrowCursor);
}

}  // namespace
}  // namespace player_test
