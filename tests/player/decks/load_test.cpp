// Loading a song onto a deck, paused at its cue: the load table, the rows
// that leave their list, the headphones taking a deck's song over, and the
// faults where a failed step must leave the deck and the list alone.
#include <QCursor>

#include "frame/ErrorReporter.h"
#include "frame/INI.h"
#include "frame/TimeFormat.h"
#include "player/decks/DeckSound.h"
#include "player/decks/DeckTest.h"
#include "songs/SongIdentity.h"
#include "songs/SongINI.h"

namespace player_test {
namespace {

using LoadTest = DeckTest;

const QString kNight = QStringLiteral("Night Drive    -    Velmora Test    -    House");

TEST_F(LoadTest, LibraryRowDroppedOnDeckOneShowsTitleBpmAndTimesPausedAtItsCue) {
  const QString song = Song("deck.mp3");
  SongKeys(song, {{"SONG INFO", "BPM", "128.46"}, {"CUEINFO", "DEFAULTCUE", "3"}, {"CUE3INFO", "CUESTART", "1234"}});
  player::views::ShowPage(*frm, kLibrary);
  Select(frm->lvwFull(), AddRow(frm->lvwFull(), song));
  modVariables::iP1Volume = 200;

  ASSERT_TRUE(Drop(frm->lvwFull(), frm->picJog(0)));

  const qint32 channel = modVariables::lngP1Channel;
  ASSERT_NE(channel, 0);
  EXPECT_TRUE(Engine(1).GetPaused(channel));
  EXPECT_EQ(Engine(1).Stream_GetTime(modVariables::lngP1Stream), 1234);
  EXPECT_EQ(frm->lblPlayerTitle(0).Caption(), kNight);
  EXPECT_EQ(frm->lblPlayerTitle(1).Caption(), kNight);
  EXPECT_EQ(BPMDigits(1), "1285");
  EXPECT_EQ(Digits(0), "00012");   // elapsed: the cue, 00:01.2
  EXPECT_EQ(Digits(6), "00030");   // the song's 3 s
  EXPECT_EQ(frm->DeckP1.sFilename, song);
  EXPECT_DOUBLE_EQ(frm->DeckP1.CuePresetTime, 1234);
  EXPECT_DOUBLE_EQ(frm->DeckP1.CueTime, 1234);
  EXPECT_TRUE(frm->DeckP1.bCueSet);
  EXPECT_EQ(frm->lvwFull().ListItems.Count(), 1);
  // The seek ran muted; the deck's volume is back on its channel.
  EXPECT_EQ(player::decks::DeckSound(1).FSOUND_GetVolume(channel), 200);
  // Waiting at the cue: time does not move while the deck is paused, and the
  // first sound it plays is the cue's.
  Engine(1).Render(4410);
  EXPECT_EQ(Engine(1).Stream_GetTime(modVariables::lngP1Stream), 1234);
  EXPECT_EQ(modVariables::lngP2Channel, 0);
  EXPECT_EQ(MessageTexts("Player1"), std::vector<QString>{"Message"});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A stored BPM below 0 is no BPM: its sign lands in the units place, which
// the DJ is asked about; Ignore goes on with the next place, so the tenths
// are drawn from the number's text ("00-5": the 0 a whole number has; in
// "00-9.9" the point, asked about in its turn). The units keep the last song's.
TEST_F(LoadTest, AStoredNegativeBpmIsAskedAboutAndIgnoreDrawsThePlacesAfterIt) {
  modErrorHandling::sErrorProfile = "LOGANDNOTIFY";  // every report asks
  const struct {
    const char* bpm;
    int asked;
    const char* shown;
  } cases[] = {{"-5", 1, "0080"}, {"-9.9", 2, "0085"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bpm);
    const QString before = Song("deck.mp3", "before.mp3"), negative = Song("deck.mp3", "negative.mp3");
    SongKeys(before, {{"SONG INFO", "BPM", "128.5"}});
    SongKeys(negative, {{"SONG INFO", "BPM", c.bpm}});
    player::views::ShowPage(*frm, kLibrary);
    frm->lvwFull().ListItems.Clear();
    Select(frm->lvwFull(), AddRow(frm->lvwFull(), before));
    ASSERT_TRUE(Drop(frm->lvwFull(), frm->picJog(0)));
    ASSERT_EQ(BPMDigits(1), "1285");
    for (int i = 0; i < c.asked; ++i) dialogs.ExpectMsgBox("'Type mismatch' (13)\nin module frmPlayer procedure ChangeBMPDigits", platform::vbIgnore);
    Select(frm->lvwFull(), AddRow(frm->lvwFull(), negative));
    ASSERT_TRUE(Drop(frm->lvwFull(), frm->picJog(0)));
    EXPECT_TRUE(dialogs.AllUsed());
    EXPECT_EQ(BPMDigits(1), c.shown);
    EXPECT_EQ(frm->DeckP1.sFilename, negative) << "the song is loaded all the same";
  }
}

struct LoadCase {
  const char* name;
  const char* fixture;  // copied under `as`
  const char* as;
  const char* message;  // the one ticker message, "" none
  bool loads;
  const char* title;    // the title line when it loads
};

TEST_F(LoadTest, TableOfSongsOntoAnEmptyDeck) {
  const LoadCase cases[] = {
      {"tagged MP3", "deck.mp3", "deck.mp3", "", true, "Night Drive    -    Velmora Test    -    House"},
      // The ID written into the new tag leaves its genre at "Unknown".
      {"MP3 without a title takes its file name", "clicks.mp3", "Track.mp3", "", true,
       "Track    -    Unknown Artist    -    Unknown"},
      {"WMA: no tags, no ID", "tone.wma", "tone.wma", "", true, "tone    -    Unknown Artist    -    Unknown Genre"},
      {"Ogg at 48 kHz has no rate test", "sine440-48k.ogg", "sine440-48k.ogg", "", true, nullptr},
      {"MP3 at 48 kHz is refused", "sine-48k.mp3", "sine-48k.mp3",
       "Invalid Sample Rate! Velmora only supports 44100\r\nThe current song is: 48000", false, nullptr},
      {"bytes the engine cannot play", "garbage.mp3", "garbage.wma", "There was an error playing the song!", false,
       nullptr},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.name);
    player::decks::UnloadPlayer(*frm, 2);
    messages.clear();
    const QString song = Song(c.fixture, c.as);
    const bool loaded = player::decks::LoadSongByFilename(*frm, false, song, false);
    EXPECT_EQ(loaded, c.loads);
    EXPECT_EQ(MessageTexts(), QString(c.message).isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.message});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    if (c.loads) {
      ASSERT_NE(modVariables::lngP2Channel, 0);
      EXPECT_TRUE(Engine(2).GetPaused(modVariables::lngP2Channel));
      EXPECT_EQ(Engine(2).Stream_GetTime(modVariables::lngP2Stream), 0);
      EXPECT_EQ(frm->DeckP2.sFilename, song);
      EXPECT_EQ(BPMDigits(2), "0000");
      if (c.title) {
        EXPECT_EQ(frm->lblPlayerTitle(2).Caption(), c.title);
      }
      EXPECT_EQ(MessageTexts("Player2").size(), 1u);
    } else {
      // Nothing half-loaded: the deck is empty.
      EXPECT_EQ(modVariables::lngP2Channel, 0);
      EXPECT_EQ(modVariables::lngP2Stream, 0);
      EXPECT_EQ(frm->DeckP2.sFilename, "");
      EXPECT_EQ(frm->lblPlayerTitle(2).Caption(), "  Drag Song Here");
      EXPECT_TRUE(MessageTexts("Player2").empty());
    }
  }
  EXPECT_FALSE(songs::SongINIExists(QStringLiteral("00000000000000")));
}

class SongFileLoadTest : public DeckTest {
 protected:
  // `song` as the Library's one row, selected, and deck 1's Load button pressed.
  void LoadFromTheLibrary(const QString& song) {
    player::views::ShowPage(*frm, kLibrary);
    frm->lvwFull().ListItems.Clear();
    Select(frm->lvwFull(), AddRow(frm->lvwFull(), song));
    Click(frm->picPLMenu()(142));
  }
};

// A load gives a song without an ID one, written into its file. A file the
// deck then refused used to be written all the same: a cut Ogg shrank when
// the comment tool rewrote it, and the MP3s each grew a tag of 128 bytes.
TEST_F(SongFileLoadTest, ASongTheDeckRefusesIsLeftAsItWas) {
  struct Case {
    const char* name;
    const char* fixture;  // "" for an empty file
    const char* as;
  };
  const Case cases[] = {
      {"Ogg cut before its first sound", "songs/cutnoaudio.ogg", "cut.ogg"},
      {"WAV under an MP3's name", "songs/wav.mp3", "wav.mp3"},
      {"MP3 at 48 kHz", "sound/sine-48k.mp3", "48k.mp3"},
      {"empty .mp3", "", "empty.mp3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString song = TempFolder() + c.as;
    if (QString(c.fixture).isEmpty()) WriteFile(song, "");
    else CopyFixture(c.fixture, song);
    const QByteArray before = ReadFile(song);
    LoadFromTheLibrary(song);
    EXPECT_EQ(modVariables::lngP1Channel, 0);
    EXPECT_EQ(ReadFile(song), before);
  }
  EXPECT_TRUE(QDir(modVariables::sSongINIPath).isEmpty());
}

// An Ogg the deck plays that the comment tool would cut short: it drops a
// page whose checksum fails and all after it, and a page the file ends
// inside. The song loads without an ID, and its file stays whole.
TEST_F(SongFileLoadTest, AnOggTheCommentToolWouldCutShortLoadsWithoutAnID) {
  for (const char* fixture : {"cutplays.ogg", "damaged.ogg"}) {
    SCOPED_TRACE(fixture);
    player::decks::UnloadPlayer(*frm, 1);
    messages.clear();
    const QString song = CopyFixture(QStringLiteral("songs/") + fixture, TempFolder() + fixture);
    const QByteArray before = ReadFile(song);
    LoadFromTheLibrary(song);
    EXPECT_NE(modVariables::lngP1Channel, 0);
    EXPECT_EQ(ReadFile(song), before);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"Song information could not be saved to: " + song});
  }
  EXPECT_TRUE(QDir(TempFolder()).entryList(QDir::Files | QDir::Hidden).filter(".velmora-save-").isEmpty());
  EXPECT_TRUE(QDir(modVariables::sSongINIPath).isEmpty());
}

// The bytes this process has read from files so far (the kernel's count).
qint64 BytesRead() {
  QFile file(QStringLiteral("/proc/self/io"));
  const QByteArray io = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  const qsizetype at = io.indexOf("rchar:");
  return at < 0 ? -1 : io.mid(at + 6, io.indexOf('\n', at) - at - 6).trimmed().toLongLong();
}

// A song's first load reads its file once: the bytes read to learn whether
// the deck takes the song, before its ID is written, are the ones the deck
// opens. Reading them twice doubled the first load of a long song. The
// song is a minute of silence made here, MPEG audio frames (44100 Hz,
// mono, 320 kbit/s) holding nothing: 2.4 MB, against which the tag reads
// (64 KB each) are small.
TEST_F(SongFileLoadTest, ASongsFirstLoadReadsItsFileOnce) {
  QByteArray frame(1044, '\0');  // 144 * 320000 / 44100 bytes, no padding
  frame[0] = char(0xff), frame[1] = char(0xfb), frame[2] = char(0xe0), frame[3] = char(0xc0);
  const QString song = WriteFile("first.mp3", frame.repeated(60 * 44100 / 1152));
  const qint64 size = QFileInfo(song).size();
  const qint64 before = BytesRead();
  LoadFromTheLibrary(song);
  const qint64 read = BytesRead() - before;
  ASSERT_NE(modVariables::lngP1Channel, 0);
  EXPECT_TRUE(songs::IsSongID(songs::StripSongIDTag(songs::ReadSongComment(song))));
  EXPECT_GE(read, size);
  EXPECT_LT(read, 2 * size);
}

TEST_F(LoadTest, MissingFileLeavesTheWaitingDeckAlone) {
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("deck.mp3"), false));
  const qint32 stream = modVariables::lngP1Stream;
  EXPECT_FALSE(player::decks::LoadSongByFilename(*frm, true, TempFolder() + "gone.mp3", false));
  EXPECT_EQ(MessageTexts(), std::vector<QString>{
                                "Filepath Is Incorrect! Please check to see if the file is still on this machine."});
  EXPECT_EQ(modVariables::lngP1Stream, stream);
  EXPECT_EQ(frm->DeckP1.sFilename, TempFolder() + "deck.mp3");
}

TEST_F(LoadTest, PausedDeckIsStoppedAndReloadedAPlayingOneKeepsItsSong) {
  const QString first = Song("deck.mp3");
  const QString second = Song("clicks.mp3");
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, first, false));
  const qint32 stream = modVariables::lngP1Stream;

  // Waiting paused: stopped, and the second song waits in its place.
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, second, false));
  EXPECT_NE(modVariables::lngP1Stream, stream);
  EXPECT_FALSE(Engine(1).Stream_Close(stream));  // the old stream is gone
  EXPECT_EQ(frm->DeckP1.sFilename, second);

  // Playing: nothing changes and nothing is said.
  Engine(1).SetPaused(modVariables::lngP1Channel, false);
  Engine(1).Render(4410);
  messages.clear();
  const qint32 playing = modVariables::lngP1Stream;
  EXPECT_FALSE(player::decks::LoadSongByFilename(*frm, true, first, false));
  EXPECT_EQ(modVariables::lngP1Stream, playing);
  EXPECT_FALSE(Engine(1).GetPaused(modVariables::lngP1Channel));
  EXPECT_EQ(frm->DeckP1.sFilename, second);
  EXPECT_TRUE(messages.empty());
}

TEST_F(LoadTest, DefaultCueTable) {
  struct Cue {
    const char* defaultCue;
    const char* cueStart;
    int at;
  };
  const Cue cases[] = {{"3", "2500", 2500}, {"3", "-1", 0}, {"7", "2500", 0}, {"-1", "2500", 0}, {"2.6", "1500", 1500}};
  for (const Cue& c : cases) {
    SCOPED_TRACE(c.defaultCue);
    const QString song = Song("deck.mp3");
    SongKeys(song, {{"CUEINFO", "DEFAULTCUE", c.defaultCue}, {"CUE3INFO", "CUESTART", c.cueStart}});
    ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, song, false));
    EXPECT_EQ(Engine(1).Stream_GetTime(modVariables::lngP1Stream), c.at);
    EXPECT_DOUBLE_EQ(frm->DeckP1.CuePresetTime, c.at);
  }
}

TEST_F(LoadTest, EveryLoadResetsLoopStateAndKeyLocksOfEitherDeck) {
  for (int deck : {1, 2}) {
    SCOPED_TRACE(deck);
    const player::decks::Deck d = player::decks::DeckOf(*frm, deck);
    d.bLocked = true;
    d.bUnlocked = true;
    d.s.Loop = true;
    d.iLoopStream = 2;
    frm->picPLMenu()(d.lockLight()).setPicture(frm->imgButtons.ListImages(211).Picture);
    ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, deck == 1, Song("deck.mp3"), false));
    EXPECT_FALSE(d.bLocked);
    EXPECT_FALSE(d.bUnlocked);
    EXPECT_FALSE(d.s.Loop);
    EXPECT_EQ(d.iLoopStream, 1);
    EXPECT_EQ(ButtonPicture(d.lockLight()), 209);
    // The flanger and the echo wait armed, at no effect.
    EXPECT_GE(d.s.lngFlangerID, 0);
    EXPECT_GE(d.s.lngEchoID, 0);
    EXPECT_NE(d.s.lngFlangerID, d.s.lngEchoID);
  }
}

TEST_F(LoadTest, ReloadRetiresTheLoopStreamOnTheOldImage) {
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("deck.mp3"), false));
  // A loop's stream B on the same image, parked paused.
  const QByteArray image = modVariables::bytP1File;
  modVariables::lngP1StreamB = Engine(1).Stream_Open(image, sound::FSOUND_LOADMEMORY, 0, int(image.size() - 1));
  modVariables::lngP1ChannelB = Engine(1).Stream_PlayEx(sound::FSOUND_FREE, modVariables::lngP1StreamB, 0, true);
  const qint32 streamB = modVariables::lngP1StreamB;
  ASSERT_NE(streamB, 0);

  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, true, Song("clicks.mp3"), false));
  EXPECT_EQ(modVariables::lngP1StreamB, 0);
  EXPECT_EQ(modVariables::lngP1ChannelB, 0);
  EXPECT_FALSE(Engine(1).Stream_Close(streamB));
}

TEST_F(LoadTest, HeadphonesTakeOverTheDeckSongWhereTheDeckStands) {
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, false, Song("deck.mp3"), false));
  const qint32 stream = modVariables::lngP2Stream, channel = modVariables::lngP2Channel;
  Engine(2).SetFrequency(channel, 46000);
  Engine(2).SetPaused(channel, false);
  Engine(2).Render(int(44100 * 0.7555));
  const int position = Engine(2).Stream_GetTime(stream);
  const auto deckMessages = MessageTexts("Player2").size();
  frm->lblPlayerTitle(2).setCaption("kept");

  modVariables::bHPOnP2 = true;
  ASSERT_TRUE(player::decks::LoadSongByFilename(*frm, false, frm->DeckP2.sFilename, false, true));

  ASSERT_NE(modVariables::lngHPChannel, 0);
  EXPECT_TRUE(Engine(3).GetPaused(modVariables::lngHPChannel));
  EXPECT_EQ(Engine(3).Stream_GetTime(modVariables::lngHPStream), position);
  EXPECT_EQ(Engine(3).GetFrequency(modVariables::lngHPChannel), 46000);
  EXPECT_DOUBLE_EQ(frm->DeckP2.CuePresetTime, position);
  // A copy of the deck's image, not the deck's own bytes.
  EXPECT_EQ(modVariables::bytHPFile, modVariables::bytP2File);
  EXPECT_NE(modVariables::bytHPFile.constData(), modVariables::bytP2File.constData());
  // The deck plays on, untouched; no message, no new title.
  EXPECT_EQ(modVariables::lngP2Stream, stream);
  EXPECT_FALSE(Engine(2).GetPaused(channel));
  EXPECT_EQ(MessageTexts("Player2").size(), deckMessages);
  EXPECT_EQ(frm->lblPlayerTitle(2).Caption(), "kept");
  const QString time = frame::SecondsToTime(position / 1000.0);  // "mm:ss.t"
  EXPECT_EQ(Digits(12), time.mid(0, 2) + time.mid(3, 2) + time.mid(6, 1));

  // With the headphones heard, the deck counts as playing: a load onto it
  // is refused.
  Engine(2).SetPaused(channel, true);
  Engine(3).SetPaused(modVariables::lngHPChannel, false);
  EXPECT_FALSE(player::decks::LoadSongByFilename(*frm, false, Song("clicks.mp3"), false));
  EXPECT_EQ(modVariables::lngP2Stream, stream);
}

TEST_F(LoadTest, HeadphonesWithoutAFollowedDeckOpenNothing) {
  EXPECT_FALSE(player::decks::LoadCue(*frm, 3, Song("deck.mp3"), 0));
  EXPECT_EQ(modVariables::lngHPStream, 0);
}

}  // namespace
}  // namespace player_test
