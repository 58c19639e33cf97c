#include "SongTest.h"
#include "songs/cls_R_OGGInfo.h"

namespace songs_test {
namespace {

using songs::cls_R_OGGInfo;

// A Vorbis comment header as the encoder lays it out: packet type 3,
// "vorbis", the vendor string with its length, the comments each with its
// length (low byte first), the framing byte, then the setup header.
QByteArray CommentHeader(const QByteArray& vendor, const QList<QByteArray>& comments, bool setup = true) {
  auto le32 = [](quint32 n) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = char((n >> (8 * i)) & 0xFF);
    return b;
  };
  QByteArray h = QByteArray("\x03vorbis", 7) + le32(vendor.size()) + vendor + le32(comments.size());
  for (const QByteArray& c : comments) h += le32(c.size()) + c;
  h += '\x01';
  if (setup) h += QByteArray("\x05vorbis", 7) + QByteArray(40, 'S');
  return h;
}

const QByteArray kVendor29 = "Xiph.Org libVorbis I 20020717";
const QByteArray kVendor32 = "Xiph.Org libVorbis I 20040629 ok";

class OggInfoTest : public SongTest {
 protected:
  cls_R_OGGInfo Read(const QString& path) {
    cls_R_OGGInfo ogg;
    ogg.SetFilePath(path);
    EXPECT_EQ(ogg.ReadOGGInfo(), 0);
    return ogg;
  }
  cls_R_OGGInfo ReadBytes(const QByteArray& bytes) { return Read(WriteFile("made.ogg", bytes)); }
};

TEST_F(OggInfoTest, ReadsTheFixtures) {
  cls_R_OGGInfo a = Read(Fixture("songs/vendor29.ogg"));
  EXPECT_EQ(a.Error(), "");
  EXPECT_TRUE(a.TagPresent());
  EXPECT_EQ(a.Title(), "Blue Hour");
  EXPECT_EQ(a.Artist(), "Mara Quell");
  EXPECT_EQ(a.Comment(), "first take");
  EXPECT_EQ(a.Album(), "");
  EXPECT_EQ(a.TrackNumber(), "0");

  cls_R_OGGInfo b = Read(Fixture("songs/vendor32.ogg"));
  EXPECT_EQ(b.Title(), "Cold Water");
  EXPECT_EQ(b.Album(), "Harbour");
  EXPECT_EQ(b.FileDate(), "2003");
  EXPECT_EQ(b.TrackNumber(), "3");
  EXPECT_EQ(b.Genre(), "Trance");
  EXPECT_EQ(b.Comment(), "VLM:12132026833202");
}

TEST_F(OggInfoTest, FailuresLeaveEveryFieldEmpty) {
  struct Case {
    const char* what;
    QByteArray bytes;
    QString error;
  };
  const Case cases[] = {
      {"unknown vendor length", CommentHeader("Xiph.Org libVorbis I 20200704 (Reducing)", {"TITLE=x"}),
       "ERR:Vorbis header not found?!"},
      {"lower-case names", CommentHeader(kVendor29, {"title=x", "artist=y"}),
       "ERR:I found a vorbis header, but no tag information seems to exist.."},
      {"no setup header", CommentHeader(kVendor29, {"TITLE=x"}, false), "ERR:Vorbis header not closed!"},
      {"header beyond the block", CommentHeader(kVendor29, {"TITLE=x", "X=" + QByteArray(3000, 'p')}),
       "ERR:Vorbis header not closed!"},
      {"value without an end", QByteArray("\x03vorbis\x1d", 8) + QByteArray(28, 'v') + "TITLE=abc" +
                                   QByteArray("\x05vorbis", 7), "ERR:Error processing file. Ouchage."},
      {"track number out of range", CommentHeader(kVendor29, {"TRACKNUMBER=70000"}),
       "ERR:Error processing file. Ouchage."},
  };
  for (const Case& c : cases) {
    cls_R_OGGInfo ogg = Read(Fixture("songs/vendor32.ogg"));  // a reused object
    ogg.SetFilePath(WriteFile("made.ogg", c.bytes));
    EXPECT_EQ(ogg.ReadOGGInfo(), 0);
    EXPECT_EQ(ogg.Error(), c.error) << c.what;
    EXPECT_FALSE(ogg.TagPresent()) << c.what;
    EXPECT_EQ(ogg.Title() + ogg.Artist() + ogg.Album() + ogg.Comment() + ogg.Genre() + ogg.FileDate(), "") << c.what;
  }
}

TEST_F(OggInfoTest, AMissingFile) {
  cls_R_OGGInfo ogg = Read(Fixture("songs/vendor29.ogg"));
  ogg.SetFilePath(TempFolder() + "gone.ogg");
  EXPECT_EQ(ogg.ReadOGGInfo(), -1);
  EXPECT_EQ(ogg.Title(), "");
  ogg.ReadTag(TempFolder() + "gone.ogg");
  EXPECT_EQ(ogg.Error(), "ERR:Error opening file! Not found? Already in use, perhaps?");
}

TEST_F(OggInfoTest, FieldNamesAreFoundAsText) {
  cls_R_OGGInfo sub = ReadBytes(CommentHeader(kVendor32, {"SUBTITLE=inner", "TITLE=outer"}));
  EXPECT_EQ(sub.Title(), "inner");
  EXPECT_EQ(ReadBytes(CommentHeader(kVendor29, {"TRACKNUMBER=07"})).TrackNumber(), "7");
  EXPECT_EQ(ReadBytes(CommentHeader(kVendor29, {"TRACKNUMBER=2.5"})).TrackNumber(), "2");
  EXPECT_EQ(ReadBytes(CommentHeader(kVendor29, {"TRACKNUMBER=x"})).TrackNumber(), "0");
  // The last comment ends at the framing byte.
  EXPECT_EQ(ReadBytes(CommentHeader(kVendor29, {"ARTIST=a", "COMMENT=last"})).Comment(), "last");
  // A value followed by a comment of 256 bytes or more runs on to the header's end.
  cls_R_OGGInfo longNext = ReadBytes(CommentHeader(kVendor29, {"TITLE=t", "X=" + QByteArray(300, 'y')}));
  EXPECT_TRUE(longNext.Title().startsWith(QString("t") + QChar(0x2E) + QChar(1)));
  EXPECT_TRUE(longNext.Title().endsWith("yyy"));
  // Values are Windows-1252, one byte a character.
  EXPECT_EQ(ReadBytes(CommentHeader(kVendor29, {"ARTIST=Caf\xC3\xA9"})).Artist(), QString::fromUtf8("CafÃ©"));
}

TEST_F(OggInfoTest, TheHeaderMayLieInALaterBlock) {
  cls_R_OGGInfo ogg = ReadBytes(QByteArray(5000, 'z') + CommentHeader(kVendor29, {"TITLE=deep"}));
  EXPECT_EQ(ogg.Title(), "deep");
}

TEST_F(OggInfoTest, SetTitleChangesTheObjectOnly) {
  const QByteArray before = ReadFile(Fixture("songs/vendor29.ogg"));
  cls_R_OGGInfo ogg = Read(Fixture("songs/vendor29.ogg"));
  ogg.SetTitle("Other");
  EXPECT_EQ(ogg.Title(), "Other");
  EXPECT_EQ(ReadFile(Fixture("songs/vendor29.ogg")), before);
}

}  // namespace
}  // namespace songs_test
