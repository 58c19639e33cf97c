// What a rewrite of an Ogg song's comments must keep: every other packet,
// however the pages lay them out, and every byte outside the pages.
#include <QBuffer>
#include <gtest/gtest.h>

#include "OggPages.h"
#include "songs/OggCommentPacket.h"

namespace songs_test {
namespace {

// Digest wraps the bytes in a read-only QBuffer so DigestBesideComments reads the song from
// memory; the test checks whether two songs' digests are equal, not what the digest bytes are.
QByteArray Digest(QByteArray bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  return songs::DigestBesideComments(buffer);
}

// Song builds the comment packet, a setup packet, then the audio packets; with segmentsPerPage 1
// each lacing value gets its own page, so the 300-byte packet (lacing 255, 45) spans two pages.
QByteArray Song(const QByteArray& comment, const QList<QByteArray>& audio, int segmentsPerPage = 255) {
  return OggStream(QList<QByteArray>{CommentPacket("vendor", {comment}), QByteArray("\x05vorbis", 7) + "setup"} + audio,
                   segmentsPerPage);
}

TEST(DigestBesideComments, OnlyTheCommentsAndThePagesMayChange) {
  const QByteArray first(300, 'a'), second(40, 'b');
  const QByteArray song = Song("TITLE=Old", {first, second});
  struct Case {
    const char* name;
    QByteArray original, rewritten;
    bool same;
  };
  // Only the first two cases keep the digest; joining 300 and 40 bytes into one 340-byte packet
  // keeps every audio byte yet changes it, and the appended stream differs by serial 78.
  const Case cases[] = {
      {"other comments", song, Song("TITLE=New one=and longer", {first, second}), true},
      {"the packets on other pages", song, Song("TITLE=Old", {first, second}, 1), true},
      {"an audio packet changed", song, Song("TITLE=Old", {first, QByteArray(40, 'c')}), false},
      {"an audio packet lost", song, Song("TITLE=Old", {first}), false},
      {"two packets made one", song, Song("TITLE=Old", {first + second}), false},
      {"cut inside its last page", song, song.chopped(10), false},
      {"bytes after the pages lost", song + "TAG and more", song, false},
      {"a stream after it lost", song + OggStream({QByteArray("next song")}, 255, 78), song, false},
  };
  // The case name is printed on failure to tell the cases apart.
  for (const Case& c : cases) EXPECT_EQ(Digest(c.original) == Digest(c.rewritten), c.same) << c.name;
}

}  // namespace
}  // namespace songs_test
