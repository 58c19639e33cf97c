// clsMP3: the search for the first MPEG audio frame and its header fields.
#include <QByteArray>
#include <algorithm>
#include <cmath>

#include "platform/RegularFileBytes.h"
#include "songs/clsMP3.h"

namespace songs {
namespace {

// How far past the leading ID3v2 tags the search looks for a frame.
constexpr qint64 kSearchBytes = 50000;
// Files carry one leading ID3v2 tag, rarely two; more are not looked for.
constexpr int kMaxLeadingTags = 8;
constexpr qint64 kID3v2Header = 10;

// Bit rates in kbit/s of the MPEG-1 layers I, II and III, by index 1 to 14.
constexpr int kBitRates[3][14] = {
    {32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},
    {32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},
    {32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},
};

// The bytes of the ID3v2 tags at the start of `file` (each its header, its
// stated size and its footer when the footer flag is set), 0 when it starts
// with none. Pictures in such a tag can hold byte pairs that look like frame
// headers, so the frame search begins behind them.
qint64 leadingID3v2Size(const platform::RegularFileBytes& file) {
  qint64 size = 0;
  for (int tag = 0; tag < kMaxLeadingTags; ++tag) {
    const QByteArray header = file.Read(size, kID3v2Header);
    auto byte = [&](int i) { return static_cast<unsigned char>(header[i]); };
    if (header.size() < kID3v2Header || !header.startsWith("ID3") || byte(3) == 0xFF || byte(4) == 0xFF ||
        ((byte(6) | byte(7) | byte(8) | byte(9)) & 0x80))
      break;
    const qint64 stated = (qint64(byte(6)) << 21) | (byte(7) << 14) | (byte(8) << 7) | byte(9);
    const bool footer = byte(3) >= 4 && (byte(5) & 0x10);  // a footer exists from version 2.4 on
    size += kID3v2Header + stated + (footer ? kID3v2Header : 0);
  }
  return size;
}

}  // namespace

QString clsMP3::ReadHeader() {
  platform::RegularFileBytes file;
  file.Open(filePath_);
  return ReadHeader(file);
}

QString clsMP3::ReadHeader(const platform::RegularFileBytes& file) {
  fileSize_ = file.Size();
  if (FindFrameHeader(file) == -2) return QStringLiteral("-2");
  totalFrames_ = frameLength_ > 0 ? static_cast<qint32>(audioBytes() / frameLength_) : 0;
  return QString();
}

// The leading tags hold no audio: counted in, a cover picture would add
// seconds to the song's play time.
qint64 clsMP3::audioBytes() const { return std::max<qint64>(0, fileSize_ - id3v2Size_); }

// Candidates are 0xFF followed by 0xFA or 0xFB, so only MPEG-1 Layer III
// frames are ever accepted; a candidate counts when the next frame's sync
// stands where its frame length says. A search without an accepted frame
// leaves no header values behind: a candidate it rejected describes no frame
// of this file.
qint64 clsMP3::FindFrameHeader(const platform::RegularFileBytes& file) {
  const qint64 found = searchFrames(file);
  if (found == -2) clearHeader();
  return found;
}

qint64 clsMP3::searchFrames(const platform::RegularFileBytes& file) {
  if (!file.IsOpen()) return -2;
  id3v2Size_ = leadingID3v2Size(file);
  const qint64 searched = std::clamp<qint64>(file.Size() - id3v2Size_, 0, kSearchBytes);
  // Two bytes more, for the rest of a header that starts at the very end.
  const QByteArray bytes = file.Read(id3v2Size_, searched + 2);
  auto at = [&](qint64 i) { return static_cast<unsigned char>(bytes[i]); };
  for (qint64 i = 0; i + 1 < searched; ++i) {
    if (at(i) != 0xFF || (at(i + 1) != 0xFA && at(i + 1) != 0xFB)) continue;
    if (i + 3 >= bytes.size()) break;
    DecodeFrameHeader(at(i + 1), at(i + 2), at(i + 3));
    if (!validHeader_) continue;
    const QByteArray next = file.Read(id3v2Size_ + i + frameLength_, 2);
    if (next.size() == 2 && static_cast<unsigned char>(next[0]) == 0xFF &&
        (static_cast<unsigned char>(next[1]) & 0xE0) == 0xE0)
      return id3v2Size_ + i + 1;
  }
  return -2;
}

void clsMP3::clearHeader() {
  const clsMP3 fresh;
  mpegVersion_ = fresh.mpegVersion_;
  layer_ = fresh.layer_;
  bitRate_ = fresh.bitRate_;
  samplerate_ = fresh.samplerate_;
  channelMode_ = fresh.channelMode_;
  modeExtension_ = fresh.modeExtension_;
  emphasis_ = fresh.emphasis_;
  crcPresent_ = copyright_ = original_ = validHeader_ = false;
  padding_ = privateBit_ = frameLength_ = 0;
  totalFrames_ = 0;
}

void clsMP3::DecodeFrameHeader(unsigned char b2, unsigned char b3, unsigned char b4) {
  validHeader_ = true;
  static const char* const kVersions[] = {"2.5", "-1", "2.0", "1.0"};
  const int version = (b2 >> 3) & 3;
  mpegVersion_ = FixedWidth(QString::fromLatin1(kVersions[version]), 3);
  if (version == 1) {
    validHeader_ = false;
    return;
  }
  const int layerBits = (b2 >> 1) & 3;
  layer_ = QString::number(layerBits == 0 ? 0 : 4 - layerBits);
  if (layerBits == 0) {
    validHeader_ = false;
    return;
  }
  crcPresent_ = (b2 & 1) == 0;
  bitRate_ = GetBitRate(b3);

  const int rateIndex = (b3 >> 2) & 3;
  if (rateIndex == 3) {
    samplerate_ = FixedWidth(QStringLiteral("0"), 5);
    validHeader_ = false;
    return;
  }
  static const int kMpeg1Rates[] = {44100, 48000, 32000};
  const int divisor = version == 3 ? 1 : version == 2 ? 2 : 4;
  const int frequency = kMpeg1Rates[rateIndex] / divisor;
  samplerate_ = FixedWidth(QString::number(frequency), 5);
  padding_ = (b3 >> 1) & 1;
  privateBit_ = b3 & 1;

  static const char* const kModes[] = {"Stereo", "Joint Stereo", "Dual Channel", "Mono"};
  channelMode_ = FixedWidth(QString::fromLatin1(kModes[b4 >> 6]), 12);
  modeExtension_ = QString::number((b4 >> 5) & 1) + QString::number((b4 >> 4) & 1);
  copyright_ = (b4 >> 3) & 1;
  original_ = (b4 >> 2) & 1;
  static const char* const kEmphases[] = {"None", "50/15 ms", "Reserved", "CCIT J.17"};
  const QString emphasis = QString::fromLatin1(kEmphases[b4 & 3]);
  emphasis_ = emphasis.size() > 8 ? emphasis : FixedWidth(emphasis, 8);

  if (bitRate_.startsWith(QStringLiteral("NA"))) {
    validHeader_ = false;
    return;
  }
  const double kbits = bitRate_.trimmed().toDouble();
  const double frame = layer_ == QStringLiteral("1") ? (kbits * 1000 * 12 / frequency + padding_) * 4
                                                     : kbits * 1000 * 144 / frequency + padding_;
  frameLength_ = static_cast<qint16>(std::floor(frame));
}

// Only MPEG-1 rates are known; MPEG-2 and 2.5 headers never reach here.
QString clsMP3::GetBitRate(unsigned char b3) const {
  const int index = b3 >> 4;
  if (index == 0 || index == 15) return QStringLiteral("NA ");
  return FixedWidth(QString::number(kBitRates[layer_.toInt() - 1][index - 1]), 3);
}

float clsMP3::PlayTime() {
  if (!validHeader_) return -1;
  bool ok = false;
  const double kbits = bitRate_.trimmed().toDouble(&ok);
  if (ok && kbits > 0) playTime_ = static_cast<float>(audioBytes() * 8.0 / kbits / 1000.0);
  playTime_ = static_cast<float>(std::floor((static_cast<double>(playTime_) + 0.05) * 100.0) / 100.0);
  return playTime_;
}

}  // namespace songs
