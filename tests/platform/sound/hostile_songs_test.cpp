// Song files made to take what they should not: a file of a few kilobytes
// whose header claims a sample rate of 1 Hz or whose packets are all but
// empty decodes to hours of sound. Each is made here, from a committed
// fixture or from nothing.
#include <QtEndian>
#include <array>
#include <utility>
#include <vector>

#include "EngineTest.h"
#include "platform/Folders.h"

namespace sound::testing {
namespace {

using HostileSongsTest = EngineTest;

void Append32(QByteArray& bytes, quint32 value) {
  const quint32 little = qToLittleEndian(value);
  bytes.append(reinterpret_cast<const char*>(&little), 4);
}

// CRYO APC, a game's sound format that FFmpeg reads: a 32-byte header, then
// IMA ADPCM, two samples a byte, at the rate the header claims. A fuzzer's
// input of this kind saved as an .mp3 took 2 GB and froze the window: at
// 1 Hz every byte became 88200 frames.
QByteArray ApcAtOneHertz(int dataBytes) {
  QByteArray apc("CRYO_APC1.20");
  Append32(apc, quint32(dataBytes) * 2);  // samples
  Append32(apc, 1);                       // Hz
  Append32(apc, 0), Append32(apc, 0);     // the decoder's first predictors
  Append32(apc, 0);                       // mono
  return apc + QByteArray(dataBytes, '\x17');
}

// --- Ogg pages, enough to rebuild a Vorbis file with other contents ---

quint32 OggCrc(QByteArrayView bytes) {
  static const std::array<quint32, 256> table = [] {
    std::array<quint32, 256> t{};
    for (quint32 i = 0; i < 256; ++i) {
      quint32 r = i << 24;
      for (int bit = 0; bit < 8; ++bit) r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  quint32 crc = 0;
  for (const char c : bytes) crc = (crc << 8) ^ table[((crc >> 24) ^ quint8(c)) & 0xff];
  return crc;
}

// The packets of an Ogg file with one stream.
std::vector<QByteArray> OggPackets(const QByteArray& ogg) {
  std::vector<QByteArray> packets;
  QByteArray packet;
  for (qsizetype page = 0; page + 27 <= ogg.size();) {
    const int segments = quint8(ogg[page + 26]);
    qsizetype data = page + 27 + segments;
    for (int s = 0; s < segments; ++s) {
      const int size = quint8(ogg[page + 27 + s]);
      packet += ogg.mid(data, size);
      data += size;
      if (size < 255) packets.push_back(std::exchange(packet, {}));
    }
    page = data;
  }
  return packets;
}

// One Ogg page holding `packets` whole.
QByteArray OggPage(const std::vector<QByteArray>& packets, quint8 flags, qint64 granule, quint32 sequence) {
  QByteArray lacing, body;
  for (const QByteArray& packet : packets) {
    lacing += QByteArray(packet.size() / 255, char(255)) + char(packet.size() % 255);
    body += packet;
  }
  QByteArray page("OggS");
  page += char(0) + QByteArray(1, char(flags));
  Append32(page, quint32(granule)), Append32(page, quint32(granule >> 32));
  Append32(page, 0x7e1u);  // the stream's serial number
  Append32(page, sequence);
  Append32(page, 0);  // the CRC, counted over the page with these four bytes 0
  page += char(lacing.size()) + lacing + body;
  const quint32 crc = qToLittleEndian(OggCrc(page));
  page.replace(22, 4, reinterpret_cast<const char*>(&crc), 4);
  return page;
}

// A Vorbis file with the headers of `vorbis` (its identification header
// claiming `rate` Hz) and `audio` packets after them, 255 a page.
QByteArray VorbisFile(const QByteArray& vorbis, quint32 rate, const std::vector<QByteArray>& audio) {
  const std::vector<QByteArray> packets = OggPackets(vorbis);
  QByteArray identification = packets.at(0);
  const quint32 little = qToLittleEndian(rate);
  identification.replace(12, 4, reinterpret_cast<const char*>(&little), 4);
  QByteArray file = OggPage({identification}, 2, 0, 0) + OggPage({packets.at(1), packets.at(2)}, 0, 0, 1);
  quint32 sequence = 2;
  qint64 granule = 0;
  for (size_t i = 0; i < audio.size(); i += 255) {
    const std::vector<QByteArray> page(audio.begin() + qsizetype(i), audio.begin() + qsizetype(std::min(i + 255, audio.size())));
    granule += qint64(page.size()) * 1024;
    file += OggPage(page, i + 255 >= audio.size() ? 4 : 0, granule, sequence++);
  }
  return file;
}

// The audio packets of sine440-48k.ogg, untouched.
std::vector<QByteArray> AudioOf(const QByteArray& vorbis) {
  std::vector<QByteArray> packets = OggPackets(vorbis);
  return {packets.begin() + 3, packets.end()};
}

// A song is read only as one of the three formats the player plays; FFmpeg
// would read any of hundreds. The program's own sounds (the device test's)
// are WAVs, and only they.
TEST_F(HostileSongsTest, ASongIsReadOnlyAsMp3OggOrWma) {
  QByteArray wav = ReadFile(platform::ProgramFolder() + "testdevice.wav");
  ASSERT_FALSE(wav.isEmpty());
  for (const QByteArray& bytes : {ApcAtOneHertz(100), wav}) {
    SCOPED_TRACE(bytes.left(8).toStdString());
    EXPECT_EQ(engine.Stream_Open(bytes, FSOUND_LOADMEMORY | FSOUND_MPEGACCURATE, 0, int(bytes.size())), 0);
    EXPECT_EQ(engine.GetError(), FSOUND_ERR_FILE_FORMAT);
  }
  const int test = engine.Stream_Open(wav, FSOUND_LOADMEMORY | FSOUND_PROGRAMSOUND, 0, int(wav.size()));
  EXPECT_NE(test, 0);
  EXPECT_EQ(engine.Stream_Open(Song("sine1k.mp3"), FSOUND_LOADMEMORY | FSOUND_PROGRAMSOUND, 0, 0), 0);
}

// A Vorbis header may claim any rate, and at 1 Hz the 9 KB of
// sine440-48k.ogg claimed 26 hours, its first packet alone 180 MB. No song
// is below 1000 Hz.
TEST_F(HostileSongsTest, ASampleRateBelow1000HzIsRefused) {
  const QByteArray vorbis = Song("sine440-48k.ogg");
  for (const quint32 rate : {1u, 999u}) {
    SCOPED_TRACE(rate);
    const QByteArray bytes = VorbisFile(vorbis, rate, AudioOf(vorbis));
    EXPECT_EQ(engine.Stream_Open(bytes, FSOUND_LOADMEMORY | FSOUND_MPEGACCURATE, 0, int(bytes.size())), 0);
    EXPECT_EQ(engine.GetError(), FSOUND_ERR_FILE_FORMAT);
  }
  // The rebuilt file itself is sound: at 8000 Hz it plays, six times longer.
  const int stream = Open(VorbisFile(vorbis, 8000, AudioOf(vorbis)));
  ASSERT_NE(stream, 0);
  EXPECT_NEAR(engine.Stream_GetLengthMs(stream), 12000, 200);
}

// Vorbis packets of one byte each (every channel silent in a long block)
// make 33 KB decode to half an hour, 316 MB. A file gets no more sound than
// its bytes can carry at 64 bytes a second, far below any real song.
TEST_F(HostileSongsTest, ASongIsCutWhereItsBytesRunOut) {
  const QByteArray vorbis = Song("sine440-48k.ogg");
  const QByteArray bytes = VorbisFile(vorbis, 8000, std::vector<QByteArray>(14000, QByteArray("\x0e")));
  ASSERT_LT(bytes.size(), 40000);
  const int stream = Open(bytes);
  ASSERT_NE(stream, 0);
  const int lengthMs = engine.Stream_GetLengthMs(stream);
  EXPECT_LE(lengthMs, bytes.size() * 1000 / DecodedSong::kLeastBytesPerSecond + 1);
  EXPECT_GT(lengthMs, 200000);  // what the bytes allow is all there
  // It plays to that end and stops there.
  engine.Stream_Play(FSOUND_FREE, stream);
  engine.Stream_SetTime(stream, lengthMs - 100);
  Render(300);
  EXPECT_EQ(engine.Stream_GetTime(stream), lengthMs);
}

}  // namespace
}  // namespace sound::testing
