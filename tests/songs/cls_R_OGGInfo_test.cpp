/*
 * Tests the Ogg Vorbis tag reader cls_R_OGGInfo on fixture files and on streams built in memory by
 * the OggPages helpers, each written to a temporary file and read back. Every read goes through
 * SetFilePath and then ReadOGGInfo, after which Error, TagPresent, CommentsComplete and the field
 * getters are checked. The failure and damage tests reuse one object across reads, so a failed
 * read must clear whatever an earlier successful read left behind. SetTitle is checked to change
 * the object and not the file.
 */
#include <random>

#include "OggPages.h"
#include "SongTest.h"
#include "songs/TagLength.h"
#include "songs/cls_R_OGGInfo.h"

namespace songs_test {
namespace {

using songs::cls_R_OGGInfo;

// Two vendor strings of different lengths; the failure cases use the shorter one, whose size fixes
// where the first comment's length field sits.
const QByteArray kVendor29 = "Xiph.Org libVorbis I 20020717";
const QByteArray kVendorNow = "Xiph.Org libVorbis I 20200704 (Reducing Environment)";

class OggInfoTest : public SongTest {
 protected:
  // In these tests ReadOGGInfo returns 0 for every file that exists, refused tags included, with
  // the reason in Error; only a missing file gives -1.
  cls_R_OGGInfo Read(const QString& path) {
    cls_R_OGGInfo ogg;
    ogg.SetFilePath(path);
    EXPECT_EQ(ogg.ReadOGGInfo(), 0);
    return ogg;
  }
  // Every built stream goes to the same name, made.ogg, overwriting the one before.
  cls_R_OGGInfo ReadBytes(const QByteArray& bytes) { return Read(WriteFile("made.ogg", bytes)); }
  // Wraps comments such as "TITLE=x" in a complete Vorbis stream under the given vendor string.
  cls_R_OGGInfo ReadComments(const QList<QByteArray>& comments, const QByteArray& vendor = kVendorNow) {
    return ReadBytes(OggWithComments(vendor, comments));
  }
};

// Files of the vendor strings the first form of the reader knew give the
// values they always gave.
TEST_F(OggInfoTest, ReadsTheOlderFixturesAsBefore) {
  cls_R_OGGInfo a = Read(Fixture("songs/vendor29.ogg"));
  EXPECT_EQ(a.Error(), "");
  EXPECT_TRUE(a.TagPresent());
  EXPECT_EQ(a.Title(), "Blue Hour");
  EXPECT_EQ(a.Artist(), "Mara Quell");
  EXPECT_EQ(a.Comment(), "first take");
  EXPECT_EQ(a.Album(), "");
  // A file without a track number reads as "0", not as an empty string.
  EXPECT_EQ(a.TrackNumber(), "0");

  cls_R_OGGInfo b = Read(Fixture("songs/vendor32.ogg"));
  EXPECT_EQ(b.Title(), "Cold Water");
  EXPECT_EQ(b.Artist(), "Ines Vale");
  EXPECT_EQ(b.Album(), "Harbour");
  EXPECT_EQ(b.FileDate(), "2003");
  EXPECT_EQ(b.TrackNumber(), "3");
  EXPECT_EQ(b.Genre(), "Trance");
  // The comment field comes back verbatim, VLM: prefix included.
  EXPECT_EQ(b.Comment(), "VLM:12132026833202");
}

TEST_F(OggInfoTest, ReadsWhatCurrentEncodersWrite) {
  struct Case {
    const char* file;
    QString title, artist, album, date, track, genre, comment;
  };
  // Expected values per fixture: an absent track number is listed as "0" and every other absent
  // field as empty.
  const Case cases[] = {
      {"vendor52.ogg", "Long Vendor", "", "", "", "0", "", ""},
      {"oggenc.ogg", QString::fromUtf8("Café Nuit"), QString::fromUtf8("Zoë Ardent"), QString::fromUtf8("Übergang"),
       "2021", "4", "Trip Hop", "VLM:5150"},
      {"ffmpeg.ogg", QString::fromUtf8("Été Rouge"), QString::fromUtf8("Nils Øster"), QString::fromUtf8("Vågor"),
       "2019", "11", "Trance", ""},
      // Cover art stored as a comment ahead of the fields: the comment
      // header runs over several pages.
      {"coverart.ogg", "Night Glass", "Ona Reyes", "", "", "0", "", "VLM:8080"},
  };
  for (const Case& c : cases) {
    cls_R_OGGInfo ogg = Read(Fixture(QString("songs/") + c.file));
    EXPECT_EQ(ogg.Error(), "") << c.file;
    EXPECT_TRUE(ogg.TagPresent()) << c.file;
    EXPECT_EQ(ogg.Title(), c.title) << c.file;
    EXPECT_EQ(ogg.Artist(), c.artist) << c.file;
    EXPECT_EQ(ogg.Album(), c.album) << c.file;
    EXPECT_EQ(ogg.FileDate(), c.date) << c.file;
    EXPECT_EQ(ogg.TrackNumber(), c.track) << c.file;
    EXPECT_EQ(ogg.Genre(), c.genre) << c.file;
    EXPECT_EQ(ogg.Comment(), c.comment) << c.file;
  }
}

TEST_F(OggInfoTest, FailuresLeaveEveryFieldEmpty) {
  // The packet ends with the framing byte the Vorbis comment header requires; chopping the last
  // byte removes it.
  QByteArray noFraming = CommentPacket(kVendor29, {"TITLE=x"});
  noFraming.chop(1);
  QByteArray overlong = CommentPacket(kVendor29, {"TITLE=x"});
  // The first comment's length follows the 7-byte packet type and "vorbis", the 4-byte vendor
  // length, the vendor and the 4-byte comment count: for this 29-byte vendor that is 7+4+29+4 =
  // 44. Claiming 5000 bytes for the 7-byte "TITLE=x" runs past the packet's end.
  overlong.replace(7 + 4 + kVendor29.size() + 4, 4, Le32(5000));  // the comment's length
  struct Case {
    const char* what;
    QByteArray bytes;
    QString error;
    bool complete;
  };
  // Each case gives the expected Error text and whether CommentsComplete holds; it is true only
  // where the whole comment header was read but held no known field. The Opus page carries the
  // beginning-of-stream flag 0x02 and one lacing value of 19, the length of "OpusHead" plus 11
  // zeros; packet type 5 is the Vorbis setup header, not the comment header.
  const Case cases[] = {
      {"not an Ogg file", QByteArray(3000, 'x'), "ERR:Vorbis header not found?!", false},
      {"no Vorbis stream", OggPage(0x02, 1, 0, QByteArray(1, 19), "OpusHead" + QByteArray(11, '\0')) +
                               OggPage(0, 1, 1, QByteArray(1, 8), "OpusTags"),
       "ERR:Vorbis header not found?!", false},
      {"second packet not a comment header", OggStream({QByteArray("\x05vorbis", 7) + "xxxx"}),
       "ERR:Vorbis header not found?!", false},
      {"no framing bit", OggStream({noFraming}), "ERR:Vorbis header not closed!", false},
      {"length beyond the packet", OggStream({overlong}), "ERR:Error processing file. Ouchage.", false},
      {"track number out of range", OggWithComments(kVendor29, {"TRACKNUMBER=70000", "TITLE=x"}),
       "ERR:Error processing file. Ouchage.", false},
      {"no known field", OggWithComments(kVendor29, {"ENCODER=x", "MOOD=calm"}),
       "ERR:I found a vorbis header, but no tag information seems to exist..", true},
      {"no comment at all", OggWithComments(kVendor29, {}),
       "ERR:I found a vorbis header, but no tag information seems to exist..", true},
      {"file ends inside the comment header", ReadFile(Fixture("songs/cutshort.ogg")), "ERR:Vorbis header not closed!",
       false},
  };
  for (const Case& c : cases) {
    // Starting from a successful read of another fixture shows that each failure clears the
    // fields, TagPresent and CommentsComplete the earlier read left.
    cls_R_OGGInfo ogg = Read(Fixture("songs/vendor32.ogg"));  // a reused object
    ASSERT_TRUE(ogg.CommentsComplete());
    ogg.SetFilePath(WriteFile("made.ogg", c.bytes));
    EXPECT_EQ(ogg.ReadOGGInfo(), 0);
    EXPECT_EQ(ogg.Error().toStdString(), c.error.toStdString()) << c.what;
    EXPECT_FALSE(ogg.TagPresent()) << c.what;
    EXPECT_EQ(ogg.CommentsComplete(), c.complete) << c.what;
    // Concatenating the six text fields checks them all empty at once; TrackNumber is not part of
    // this check.
    EXPECT_EQ(ogg.Title() + ogg.Artist() + ogg.Album() + ogg.Comment() + ogg.Genre() + ogg.FileDate(), "") << c.what;
  }
}

TEST_F(OggInfoTest, AMissingFile) {
  // The missing file returns -1 and clears the earlier read's fields; the open error's text is
  // checked after a ReadTag of the same path.
  cls_R_OGGInfo ogg = Read(Fixture("songs/vendor29.ogg"));
  ogg.SetFilePath(TempFolder() + "gone.ogg");
  EXPECT_EQ(ogg.ReadOGGInfo(), -1);
  EXPECT_EQ(ogg.Title(), "");
  EXPECT_FALSE(ogg.CommentsComplete());
  ogg.ReadTag(TempFolder() + "gone.ogg");
  EXPECT_EQ(ogg.Error(), "ERR:Error opening file! Not found? Already in use, perhaps?");
}

TEST_F(OggInfoTest, ValuesAreTrimmedOfSpaces) {
  cls_R_OGGInfo ogg = ReadComments({"TITLE=  Blue Hour  ", "ARTIST= \tTab", "GENRE=   "});
  EXPECT_EQ(ogg.Title(), "Blue Hour");
  // Only spaces are trimmed: the leading space goes, the tab stays.
  EXPECT_EQ(ogg.Artist(), "\tTab");  // spaces only
  // A value of spaces alone reads as empty.
  EXPECT_EQ(ogg.Genre(), "");
}

TEST_F(OggInfoTest, FieldNamesAreWholeNamesInAnyCase) {
  // Every known field, each written in a different mix of cases, is still recognised.
  cls_R_OGGInfo mixed = ReadComments({"title=low", "Artist=Mixed", "aLbUm=odd", "comment=VLM:7", "Date=1999",
                                      "TrackNumber=9", "genre=House"});
  EXPECT_EQ(mixed.Title(), "low");
  EXPECT_EQ(mixed.Artist(), "Mixed");
  EXPECT_EQ(mixed.Album(), "odd");
  EXPECT_EQ(mixed.Comment(), "VLM:7");
  EXPECT_EQ(mixed.FileDate(), "1999");
  EXPECT_EQ(mixed.TrackNumber(), "9");
  EXPECT_EQ(mixed.Genre(), "House");
  // A longer name holding a field's name is another field; the first of two
  // comments of one name counts.
  cls_R_OGGInfo sub = ReadComments({"SUBTITLE=inner", "TITLE=outer", "title=later", "ALBUMARTIST=Various"});
  // "TITLE=outer" wins over the later "title=later" although their case differs.
  EXPECT_EQ(sub.Title(), "outer");
  EXPECT_EQ(sub.Artist(), "");
  // "=" inside a value belongs to the value.
  EXPECT_EQ(ReadComments({"TITLE=a=b"}).Title(), "a=b");
}

TEST_F(OggInfoTest, TrackNumbersTakeTheLeadingNumber) {
  const std::pair<QByteArray, QString> cases[] = {
      {"3/12", "3"}, {"07", "7"}, {"2.5", "2"}, {"3.5", "4"}, {"x", "0"}, {"-4", "-4"}, {"", "0"}};
  for (const auto& [value, track] : cases)
    EXPECT_EQ(ReadComments({"TRACKNUMBER=" + value}).TrackNumber(), track) << value.constData();
}

TEST_F(OggInfoTest, ValuesAreUtf8OrElseWindows1252) {
  // A valid UTF-8 value, two- and three-byte sequences included, is decoded as UTF-8; with one
  // invalid byte, as in the next check, the whole value goes through Windows-1252, where 0xE9 is é
  // and 0x80 is €.
  EXPECT_EQ(ReadComments({"ARTIST=Caf\xC3\xA9 \xE2\x98\x95"}).Artist(), QString::fromUtf8("Café ☕"));
  // Not UTF-8: written one byte a character by older tools.
  EXPECT_EQ(ReadComments({"ARTIST=Caf\xE9 \x80"}).Artist(), QString::fromUtf8("Café €"));
}

// A title of 40,000 characters used to be kept whole: the ticker's fitting
// failed with an overflow and the lists held it in every row.
TEST_F(OggInfoTest, LongValuesAreCutToTheLengthOfATagText) {
  const QByteArray note = "\xE2\x99\xAB";          // one unit
  const QByteArray clef = "\xF0\x9D\x84\x9E";      // two units, a surrogate pair
  // kMaxTagText - 1 plain characters put the surrogate pair across the cut: keeping it would need
  // kMaxTagText + 1 UTF-16 units, so the pair and everything after it are dropped.
  const QByteArray title = "TITLE=" + QByteArray(songs::kMaxTagText - 1, 'x') + clef + note.repeated(40000);
  // 40,000 single-unit characters, cut to exactly kMaxTagText of them.
  const QByteArray artist = "ARTIST=" + note.repeated(40000);
  // A field after two over-long ones is still read.
  const cls_R_OGGInfo ogg = ReadComments({title, artist, "GENRE=Trance"});
  EXPECT_EQ(ogg.Title(), QString(songs::kMaxTagText - 1, 'x')) << "not cut inside the pair";
  EXPECT_EQ(ogg.Artist(), QString::fromUtf8(note.repeated(songs::kMaxTagText)));
  EXPECT_EQ(ogg.Genre(), "Trance");
}

TEST_F(OggInfoTest, TheWholeCommentHeaderIsReadOverItsPages) {
  // A lacing segment holds at most 255 bytes, so this 200,023-byte comment alone fills 785
  // segments: with one segment a page the comment header spans more than 785 pages.
  const QByteArray picture = "METADATA_BLOCK_PICTURE=" + QByteArray(200000, 'p');
  // 307 bytes, too long for a single segment.
  const QByteArray longer = "LYRICS=" + QByteArray(300, 'y');
  // 1, 3 and 255 segments a page move the page boundaries to different places among the comments;
  // 255 is the most one page holds.
  for (int segmentsPerPage : {1, 3, 255}) {
    cls_R_OGGInfo ogg = ReadBytes(OggWithComments(kVendorNow, {picture, "TITLE=t", longer, "COMMENT=VLM:31"},
                                                  segmentsPerPage));
    EXPECT_EQ(ogg.Error(), "") << segmentsPerPage;
    EXPECT_EQ(ogg.Title(), "t") << segmentsPerPage;
    EXPECT_EQ(ogg.Comment(), "VLM:31") << segmentsPerPage;
  }
}

TEST_F(OggInfoTest, PagesOfOtherStreamsAndJunkAreSteppedOver) {
  // Junk before the first page, and a second stream's pages between the
  // Vorbis stream's.
  const QByteArray vorbis = OggWithComments(kVendorNow, {"TITLE=deep"});
  // Searching from byte 4 skips the first page's own OggS capture pattern and finds where the
  // second page starts.
  const qsizetype secondPage = vorbis.indexOf("OggS", 4);
  // A page of serial 9 flagged as the start of its stream, then a later page of it whose payload
  // is "TITLE="; neither may be taken as part of the Vorbis stream.
  const QByteArray other = OggPage(0x02, 9, 0, QByteArray(1, 5), "other");
  const QByteArray otherLater = OggPage(0, 9, 1, QByteArray(1, 6), "TITLE=");
  // 5000 junk bytes precede the first page, and the other stream's pages sit between the Vorbis
  // stream's first and second pages.
  const QByteArray bytes =
      QByteArray(5000, 'z') + vorbis.left(secondPage) + other + otherLater + vorbis.mid(secondPage);
  cls_R_OGGInfo ogg = ReadBytes(bytes);
  EXPECT_EQ(ogg.Error(), "");
  EXPECT_EQ(ogg.Title(), "deep");
}

// Damaged files (bytes changed in the headers, cut short anywhere) are read
// or refused with a reason, never leaving a failed read's fields behind.
TEST_F(OggInfoTest, DamagedFilesAreReadOrRefused) {
  const QByteArray original = ReadFile(Fixture("songs/coverart.ogg"));
  // A fixed seed makes the 300 damaged files the same on every run.
  std::mt19937 random(12);
  const QString path = TempFolder() + "damaged.ogg";
  cls_R_OGGInfo ogg;  // one object for every file
  ogg.SetFilePath(path);
  for (int round = 0; round < 300; ++round) {
    QByteArray bytes = original;
    // Every third round cuts the file at a random length; the others change 1 to 6 random bytes
    // within the first 40,000 bytes (or the whole file if shorter).
    if (round % 3 == 0) {
      bytes.truncate(qsizetype(random() % original.size()));
    } else {
      for (unsigned n = 1 + random() % 6; n > 0; --n) {
        const qsizetype at = qsizetype(random() % std::min<qsizetype>(original.size(), 40000));
        bytes[at] = char(random() % 256);
      }
    }
    WriteFile("damaged.ogg", bytes);
    // The file exists in every round, so ReadOGGInfo must return 0 whatever the damage.
    ASSERT_EQ(ogg.ReadOGGInfo(), 0);
    const bool failed = !ogg.Error().isEmpty();
    // A read either gives a tag and no error or an error and no tag.
    ASSERT_EQ(failed, !ogg.TagPresent()) << round;
    if (failed) {
      ASSERT_EQ(ogg.Title() + ogg.Artist() + ogg.Album() + ogg.Comment() + ogg.Genre() + ogg.FileDate(), "") << round;
    }
  }
}

TEST_F(OggInfoTest, SetTitleChangesTheObjectOnly) {
  const QByteArray before = ReadFile(Fixture("songs/vendor29.ogg"));
  cls_R_OGGInfo ogg = Read(Fixture("songs/vendor29.ogg"));
  ogg.SetTitle("Other");
  EXPECT_EQ(ogg.Title(), "Other");
  // The file's bytes are compared, not a reread tag.
  EXPECT_EQ(ReadFile(Fixture("songs/vendor29.ogg")), before);
}

}  // namespace
}  // namespace songs_test
