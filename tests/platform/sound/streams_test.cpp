// Opening songs: the formats the player plays, the files it must refuse, and
// handles that no longer name anything.
#include "EngineTest.h"

namespace sound::testing {
namespace {

using StreamsTest = EngineTest;

TEST_F(StreamsTest, DecodesEachFormatAt44100Stereo) {
  struct Case {
    const char* file;
    int lengthMs;
    double frequency;
  } cases[] = {{"sine1k.mp3", 2000, 1000}, {"sine440-48k.ogg", 2000, 440}, {"tone.wma", 1500, 660}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const int stream = Open(Song(c.file));
    ASSERT_NE(stream, 0);
    EXPECT_NEAR(engine.Stream_GetLengthMs(stream), c.lengthMs, 60);
    // FSOUND_FREE lets the engine pick the channel, and a positive handle means one was found.
    const int channel = engine.Stream_Play(FSOUND_FREE, stream);
    ASSERT_GT(channel, 0);
    Render(200);  // past any fade-in of the encoder
    const auto pcm = Render(500);
    EXPECT_GT(Peak(pcm), 0.3f);
    EXPECT_NEAR(LeftFrequency(pcm), c.frequency, c.frequency * 0.02);
    EXPECT_TRUE(engine.Stream_Close(stream));
  }
}

TEST_F(StreamsTest, OpensFromAPath) {
  // The last two arguments are zero and the mode has no FSOUND_LOADMEMORY, so the first argument
  // is taken as a file path.
  const int stream = engine.Stream_Open(Fixture("sound/sine1k.mp3"), FSOUND_MPEGACCURATE, 0, 0);
  ASSERT_NE(stream, 0);
  EXPECT_NEAR(engine.Stream_GetLengthMs(stream), 2000, 60);
  // A path that names no file gives 0 and leaves FSOUND_ERR_FILE_NOTFOUND for GetError.
  EXPECT_EQ(engine.Stream_Open(TempFolder() + "missing.mp3", FSOUND_NORMAL, 0, 0), 0);
  EXPECT_EQ(engine.GetError(), FSOUND_ERR_FILE_NOTFOUND);
}

TEST_F(StreamsTest, RefusesWhatIsNoSound) {
  // Truncated, garbage, empty, plain-text and 100000 zero bytes must each give 0 with
  // FSOUND_ERR_FILE_FORMAT. The first 20 bytes printed on failure tell the cases apart.
  const QByteArray cases[] = {Song("truncated.mp3"), Song("garbage.mp3"), QByteArray(),
                              QByteArray("[SongInfo]\r\nTitle=not a song\r\n"), QByteArray(100000, '\0')};
  for (const QByteArray& bytes : cases) {
    EXPECT_EQ(engine.Stream_Open(bytes, FSOUND_LOADMEMORY | FSOUND_MPEGACCURATE, 0, int(bytes.size())), 0)
        << bytes.left(20).toStdString();
    EXPECT_EQ(engine.GetError(), FSOUND_ERR_FILE_FORMAT);
  }
  const QByteArray song = Song("sine1k.mp3");
  // A third argument ten bytes past the image's end, or -1, is refused with 0.
  EXPECT_EQ(engine.Stream_Open(song, FSOUND_LOADMEMORY, int(song.size()) + 10, 0), 0);
  EXPECT_EQ(engine.Stream_Open(song, FSOUND_LOADMEMORY, -1, 0), 0);
}

TEST_F(StreamsTest, StaleAndClosedHandlesFailHarmlessly) {
  const int stream = Open(Song("sine1k.mp3"));
  const int channel = engine.Stream_PlayEx(FSOUND_FREE, stream, 0, true);
  ASSERT_GT(channel, 0);
  EXPECT_TRUE(engine.Stream_Close(stream));
  // The closed stream, its old channel, 0, a negative number, an unknown number and the channel
  // with bit 12 added must all be refused. Getters give 0 or false, PlayEx gives -1, and setters
  // give false.
  for (int handle : {stream, channel, 0, -5, 123456, channel + (1 << 12)}) {
    EXPECT_FALSE(engine.Stream_SetTime(handle, 10));
    EXPECT_EQ(engine.Stream_GetTime(handle), 0);
    EXPECT_EQ(engine.Stream_GetLengthMs(handle), 0);
    EXPECT_EQ(engine.Stream_PlayEx(FSOUND_FREE, handle, 0, false), -1);
    EXPECT_FALSE(engine.Stream_Stop(handle));
    EXPECT_FALSE(engine.Stream_Close(handle));
    EXPECT_FALSE(engine.SetPaused(handle, true));
    EXPECT_FALSE(engine.GetPaused(handle));
    EXPECT_FALSE(engine.SetVolume(handle, 10));
    EXPECT_EQ(engine.GetVolume(handle), 0);
    EXPECT_FALSE(engine.SetFrequency(handle, 22050));
    EXPECT_EQ(engine.GetFrequency(handle), 0);
    EXPECT_FALSE(engine.IsPlaying(handle));
  }
  // Checked once after the loop, so it shows the error left by the last refused call.
  EXPECT_EQ(engine.GetError(), FSOUND_ERR_INVALID_PARAM);

  // A channel handle from an earlier use of the same channel fails, too.
  const int again = Open(Song("sine1k.mp3"));
  const int newChannel = engine.Stream_PlayEx(FSOUND_FREE, again, 0, true);
  ASSERT_GT(newChannel, 0);
  // Reusing a channel gives a handle that differs from the earlier one. The old handle stays
  // refused, and the new channel starts at volume 255.
  EXPECT_NE(newChannel, channel);
  EXPECT_FALSE(engine.SetVolume(channel, 10));
  EXPECT_EQ(engine.GetVolume(newChannel), 255);

  // After Close, handles from before answer 0 or false, and opening reports
  // FSOUND_ERR_UNINITIALIZED.
  engine.Close();
  EXPECT_EQ(engine.Stream_GetTime(again), 0);
  EXPECT_FALSE(engine.IsPlaying(newChannel));
  EXPECT_EQ(engine.Stream_Open(Song("sine1k.mp3"), FSOUND_LOADMEMORY, 0, 0), 0);
  EXPECT_EQ(engine.GetError(), FSOUND_ERR_UNINITIALIZED);
}

TEST_F(StreamsTest, TwoStreamsShareOneImage) {
  QByteArray image = Song("sine1k.mp3");
  const int a = Open(image);
  const int b = Open(image);
  ASSERT_TRUE(a && b);
  image = QByteArray();  // the deck lets go of its copy: the streams keep the bytes
  const int channelA = engine.Stream_Play(FSOUND_FREE, a);
  const int channelB = engine.Stream_PlayEx(FSOUND_FREE, b, 0, true);
  ASSERT_NE(channelA, channelB);
  // b is paused, so its 700 ms position holds through the render while a advances from 0 to 300.
  // Closing a and unpausing b then carries b from 700 to 1200 after 500 ms.
  engine.Stream_SetTime(b, 700);
  Render(300);
  EXPECT_EQ(engine.Stream_GetTime(a), 300);
  EXPECT_EQ(engine.Stream_GetTime(b), 700);
  engine.Stream_Close(a);
  engine.SetPaused(channelB, false);
  const auto pcm = Render(500);
  EXPECT_GT(Peak(pcm), 0.3f);
  EXPECT_EQ(engine.Stream_GetTime(b), 1200);
}

// The streams of one image (two on a deck, one more on the headphones) share
// its one decoding while any of them holds it; once all have let go it is
// gone, and the image's next stream starts a decoding of its own.
TEST_F(StreamsTest, OneDecodingServesAnImageWhileItIsHeld) {
  const QByteArray image = Song("sine1k.mp3");
  int error = 0;
  // The same image yields the same object while a strong pointer is held. The weak_ptr expires on
  // reset, and the next result's use_count of 1 shows that nothing else holds a strong reference.
  std::shared_ptr<DecodedSong> first = DecodedSong::Of(image, 0, 0, &error);
  ASSERT_TRUE(first);
  EXPECT_EQ(DecodedSong::Of(image, 0, 0, &error).get(), first.get());
  const std::weak_ptr<DecodedSong> released = first;
  first.reset();
  EXPECT_TRUE(released.expired());
  const std::shared_ptr<DecodedSong> next = DecodedSong::Of(image, 0, 0, &error);
  ASSERT_TRUE(next);
  EXPECT_EQ(next.use_count(), 1);
}

TEST_F(StreamsTest, PlayingAStreamAgainMovesItToTheNewChannel) {
  const int stream = Open(Song("sine1k.mp3"));
  const int first = engine.Stream_Play(FSOUND_FREE, stream);
  // Playing the stream again stops its first channel. The position carries on from the stream, and
  // Stream_Stop keeps it at 100 ms.
  const int second = engine.Stream_Play(FSOUND_FREE, stream);
  EXPECT_FALSE(engine.IsPlaying(first));
  EXPECT_TRUE(engine.IsPlaying(second));
  Render(100);
  EXPECT_EQ(engine.Stream_GetTime(stream), 100);
  EXPECT_TRUE(engine.Stream_Stop(stream));
  EXPECT_FALSE(engine.IsPlaying(second));
  EXPECT_EQ(engine.Stream_GetTime(stream), 100);
}

}  // namespace
}  // namespace sound::testing
