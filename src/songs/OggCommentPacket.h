// The Vorbis comment header of an Ogg Vorbis file, taken from the Ogg pages:
// the stream whose first packet is a Vorbis identification header is
// followed, and its second packet is the comment header, gathered across as
// many pages as it continues over (cover art stored as a comment makes it far
// longer than one page). Page checksums are not verified, so a damaged audio
// page never costs a song its tags. And what a rewrite of that header must
// keep of the rest of the file.
#pragma once
#include <QByteArray>
#include <QList>

class QIODevice;

namespace songs {

// Why no comment header could be taken from a file.
enum class OggCommentFailure {
  None,
  Reading,     // the file could not be read, or a length in it is impossible
  NotFound,    // no Vorbis stream, or no comment header where it should be
  NotClosed,   // the file ends inside the comment header, or its framing bit is missing
};

// One comment as stored: the name before the first "=", the value after it.
struct VorbisComment {
  QByteArray name;
  QByteArray value;
};

struct OggComments {
  OggCommentFailure failure = OggCommentFailure::None;
  QByteArray vendor;
  QList<VorbisComment> comments;
};

// The largest comment header read; a longer one is a reading failure rather
// than an unbounded allocation.
constexpr qint64 kMaxCommentPacket = 64 * 1024 * 1024;

// The comment header packet of the Vorbis stream in `file` (read from its
// current position on), or the failure that stopped the search.
OggComments ReadOggComments(QIODevice& file);

// A digest of what a rewrite of the comment header must keep of `file`
// (read from its current position on): every packet of every stream but
// that header, in each stream's order, a packet the file ends inside, and
// every byte outside the pages. Page checksums are not verified here
// either, and the layout of the packets in pages does not count. A rewrite
// whose result has another digest has lost or changed part of the song.
QByteArray DigestBesideComments(QIODevice& file);

// The comments of a whole comment header packet ("\x03vorbis", the vendor
// string, the comments, the framing bit), every length taken from the packet.
OggComments ParseVorbisCommentPacket(const QByteArray& packet);

}  // namespace songs
