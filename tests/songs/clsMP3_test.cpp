#include <QFile>
#include <functional>

#include "SongTest.h"
#include "songs/clsMP3.h"

namespace songs_test {
namespace {

using songs::clsMP3;

class ClsMP3Test : public SongTest {
 protected:
  static clsMP3 Read(const QString& path) {
    clsMP3 mp3;
    mp3.SetFilePath(path);
    EXPECT_EQ(mp3.ReadMP3Info(), 0);
    return mp3;
  }
  static QByteArray TagBlock(const QString& path) { return ReadFile(path).right(128); }

  // A file of `size` zero bytes with MPEG-1 Layer III frame headers at
  // `first` and at `first` + the frame length.
  QString FrameFile(qint64 size, unsigned char b3, qint64 first = 0, int frameLength = 417) {
    QByteArray bytes(size, '\0');
    for (qint64 at : {first, first + frameLength}) {
      bytes[at] = char(0xFF);
      bytes[at + 1] = char(0xFB);
      bytes[at + 2] = char(b3);
      bytes[at + 3] = char(0x44);
    }
    return WriteFile("frames.mp3", bytes);
  }
};

TEST_F(ClsMP3Test, ReadsAnID3v11TagAndTheFirstFrame) {
  clsMP3 mp3 = Read(Copy("v11.mp3"));
  EXPECT_TRUE(mp3.TagPresent());
  EXPECT_EQ(mp3.Title(), "Night Ride");
  EXPECT_EQ(mp3.Artist(), "The Drivers");
  EXPECT_EQ(mp3.Album(), "Late Roads");
  EXPECT_EQ(mp3.Year(), "2004");
  EXPECT_EQ(mp3.Track(), "7");
  EXPECT_EQ(mp3.Genre(), "House");
  EXPECT_EQ(mp3.Comment(), "hello" + QString(24, QChar(0)));
  EXPECT_EQ(mp3.MPEGVersion(), "1.0");
  EXPECT_EQ(mp3.Layer(), "3");
  EXPECT_EQ(mp3.samplerate(), "44100");
  EXPECT_EQ(mp3.BitRate(), "128");
  EXPECT_EQ(mp3.ValidHeader(), "True");
  EXPECT_EQ(mp3.FrameLength(), 417);
  EXPECT_EQ(mp3.FileName(), "v11.mp3");
  EXPECT_EQ(mp3.Path(), TempFolder());
}

TEST_F(ClsMP3Test, AFileWithoutTagGivesEmptyFields) {
  clsMP3 mp3 = Read(Copy("notag.mp3"));
  EXPECT_FALSE(mp3.TagPresent());
  EXPECT_EQ(mp3.Title(), "");
  EXPECT_EQ(mp3.Genre(), "");
  EXPECT_EQ(mp3.samplerate(), "44100");
}

TEST_F(ClsMP3Test, ID3v10CommentRunsIntoTheTrackByte) {
  const QString path = Copy("v10.mp3");
  clsMP3 mp3 = Read(path);
  EXPECT_EQ(mp3.Title(), "OldTitle");  // embedded zero bytes dropped
  EXPECT_EQ(mp3.Comment(), "abcdefghijklmnopqrstuvwxyzabc");
  EXPECT_EQ(mp3.Track(), "10");        // "e" is 101
  EXPECT_EQ(mp3.Genre(), "Unknown");   // byte 200
  const QByteArray comment = TagBlock(path).mid(97, 30);
  ASSERT_TRUE(mp3.SetTitle("New"));
  // The comment's last character stays text: it does not become track 10.
  EXPECT_EQ(TagBlock(path).mid(97, 30), comment);
  EXPECT_EQ(static_cast<unsigned char>(TagBlock(path)[127]), 255);
  EXPECT_EQ(Read(path).Comment(), "abcdefghijklmnopqrstuvwxyzabc");
  EXPECT_EQ(QFileInfo(path).size(), QFileInfo(Fixture("songs/v10.mp3")).size());
}

// Setting one field writes the others back as they were read: the comment
// and the track byte exactly, until their own property is set.
TEST_F(ClsMP3Test, OtherFieldsKeepTheCommentAndTrackBytes) {
  const QByteArray spaced = QByteArray("VLM:4242   x  ") + QByteArray(14, '\0') + QByteArray(1, '\0');  // 29 bytes
  struct Case {
    const char* what;
    const char* fixture;
    QByteArray comment;  // bytes 97 to 126 to start from; empty keeps the fixture's
    std::function<bool(clsMP3&)> set;
    QByteArray expected;  // bytes 97 to 126 afterwards
  };
  const QByteArray v10 = "abcdefghijklmnopqrstuvwxyzabce";
  const Case cases[] = {
      {"title over spaces", "v11.mp3", spaced + char(12), [](clsMP3& m) { return m.SetTitle("T"); },
       spaced + char(12)},
      {"genre over spaces", "v11.mp3", spaced + char(200), [](clsMP3& m) { return m.SetGenre("Rock"); },
       spaced + char(200)},  // a track above 99 keeps its byte too
      {"year on ID3v1.0", "v10.mp3", {}, [](clsMP3& m) { return m.SetYear("2001"); }, v10},
      {"track on ID3v1.0", "v10.mp3", {}, [](clsMP3& m) { return m.SetTrack("3"); },
       v10.left(28) + '\0' + char(3)},
      {"track over spaces", "v11.mp3", spaced + char(12), [](clsMP3& m) { return m.SetTrack("5"); },
       spaced + char(5)},
      {"comment keeps the track", "v11.mp3", spaced + char(12), [](clsMP3& m) { return m.SetComment("a b"); },
       QByteArray("a\0b", 3) + QByteArray(26, '\0') + char(12)},
      {"comment on ID3v1.0", "v10.mp3", {}, [](clsMP3& m) { return m.SetComment("new"); },
       "new" + QByteArray(27, '\0')},  // its last byte was text, no track
  };
  for (const Case& c : cases) {
    const QString path = Copy(c.fixture);
    if (!c.comment.isEmpty()) {
      QByteArray bytes = ReadFile(path);
      bytes.replace(bytes.size() - 128 + 97, 30, c.comment);
      WriteFile(QFileInfo(path).fileName(), bytes);
    }
    clsMP3 mp3 = Read(path);
    ASSERT_TRUE(c.set(mp3)) << c.what;
    EXPECT_EQ(TagBlock(path).mid(97, 30).toHex(' '), c.expected.toHex(' ')) << c.what;
    // A second field set on the same object writes the same bytes again.
    ASSERT_TRUE(mp3.SetAlbum("Second")) << c.what;
    EXPECT_EQ(TagBlock(path).mid(97, 30).toHex(' '), c.expected.toHex(' ')) << c.what;
  }
}

TEST_F(ClsMP3Test, CommentSpacesAreWrittenAsZeroBytes) {
  const QString path = Copy("v11.mp3");
  ASSERT_TRUE(Read(path).SetComment("ab cdef"));
  const QByteArray block = TagBlock(path);
  EXPECT_EQ(block.mid(97, 29), QByteArray("ab\0cdef", 7) + QByteArray(22, '\0'));
  EXPECT_EQ(Read(path).Comment(), QString("ab") + QChar(0) + "cdef" + QString(22, QChar(0)));
}

TEST_F(ClsMP3Test, GenresAreNamedAndNumbered) {
  const QString path = Copy("v11.mp3");
  for (const auto& [name, number] : {std::pair{"Christian Gangsta Rap", 136}, {"Comteporary Christian", 140},
                                     {"Classic Country", 158}, {"not a genre", 255}, {"house", 255},
                                     {"157", 157}, {"158", 158}, {"159", 255}, {" 17 ", 17}}) {
    ASSERT_TRUE(Read(path).SetGenre(name));
    EXPECT_EQ(static_cast<unsigned char>(TagBlock(path)[127]), number) << name;
  }
  ASSERT_TRUE(Read(path).SetGenre("Trance"));
  EXPECT_EQ(Read(path).Genre(), "Trance");
}

TEST_F(ClsMP3Test, YearAndTrackRules) {
  struct Case {
    bool year;
    QString value;
    bool written;
    QByteArray stored;
  };
  const Case cases[] = {
      {true, "", true, "    "},   {true, "12345", false, "2004"}, {true, "19a9", false, "2004"},
      {true, "1987", true, "1987"}, {false, "", true, QByteArray(1, '\0')},
      {false, "150", true, QByteArray(1, char(99))}, {false, "x", false, QByteArray(1, char(7))},
      {false, "-5", true, QByteArray(1, '\0')},
  };
  for (const Case& c : cases) {
    const QString path = Copy("v11.mp3");
    clsMP3 mp3 = Read(path);
    EXPECT_EQ(c.year ? mp3.SetYear(c.value) : mp3.SetTrack(c.value), c.written) << c.value.toStdString();
    const QByteArray block = TagBlock(path);
    EXPECT_EQ(c.year ? block.mid(93, 4) : block.mid(126, 1), c.stored) << c.value.toStdString();
  }
}

TEST_F(ClsMP3Test, TextIsCutToTheFieldWidth) {
  const QString path = Copy("v11.mp3");
  ASSERT_TRUE(Read(path).SetTitle(QString(35, 'x') + "abcde"));
  EXPECT_EQ(Read(path).Title(), QString(30, 'x'));
}

TEST_F(ClsMP3Test, TextIsWindows1252) {
  const QString path = Copy("v11.mp3");
  ASSERT_TRUE(Read(path).SetArtist(QString::fromUtf8("Beyoncé – €")));
  EXPECT_EQ(TagBlock(path).mid(33, 13), QByteArray("Beyonc\xE9 \x96 \x80  "));
  EXPECT_EQ(Read(path).Artist(), QString::fromUtf8("Beyoncé – €"));
}

TEST_F(ClsMP3Test, AFirstTagIsAppendedOnceAndRewrittenAfter) {
  const QString path = Copy("notag.mp3");
  const QByteArray audio = ReadFile(path);
  clsMP3 mp3 = Read(path);
  ASSERT_TRUE(mp3.SetTitle("One"));
  QByteArray expected = "TAG" + QByteArray("One").leftJustified(30, ' ') + QByteArray(30, ' ') +
                        QByteArray(30, ' ') + QByteArray(4, ' ') + QByteArray(29, '\0') + '\0' + char(255);
  EXPECT_EQ(ReadFile(path), audio + expected);
  ASSERT_TRUE(mp3.SetArtist("Two"));
  EXPECT_EQ(ReadFile(path).size(), audio.size() + 128);
  EXPECT_EQ(ReadFile(path).left(audio.size()), audio);
}

TEST_F(ClsMP3Test, ATagGoneSinceTheReadIsAppendedNotWrittenOverAudio) {
  const QString path = Copy("v11.mp3");
  clsMP3 mp3 = Read(path);
  ASSERT_TRUE(mp3.TagPresent());
  const QByteArray audio = ReadFile(path).chopped(128);
  WriteFile(path, audio);  // another program cut the tag off
  ASSERT_TRUE(mp3.SetTitle("Kept"));
  EXPECT_EQ(ReadFile(path).left(audio.size()), audio);
  EXPECT_EQ(ReadFile(path).size(), audio.size() + 128);
}

TEST_F(ClsMP3Test, AFailedWriteLeavesTagPresentFalse) {
  const QString folder = TempFolder() + "folder.mp3";
  QDir().mkpath(folder);
  clsMP3 mp3 = Read(folder);
  EXPECT_FALSE(mp3.SetTitle("x"));
  EXPECT_FALSE(mp3.TagPresent());
  clsMP3 missing;
  missing.SetFilePath(TempFolder() + "none.mp3");
  EXPECT_EQ(missing.ReadMP3Info(), -1);
  EXPECT_FALSE(missing.SetTitle("x"));
  EXPECT_FALSE(QFileInfo::exists(TempFolder() + "none.mp3"));
}

TEST_F(ClsMP3Test, AReadOnlyFileIsWrittenAndStaysReadOnly) {
  const QString path = Copy("v11.mp3");
  QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
  clsMP3 mp3 = Read(path);
  EXPECT_EQ(mp3.FileAttributes(), "R");
  ASSERT_TRUE(mp3.SetTitle("Protected"));
  EXPECT_EQ(Read(path).Title(), "Protected");
  EXPECT_FALSE(QFile::permissions(path) & QFileDevice::WriteOwner);
}

TEST_F(ClsMP3Test, AReusedObjectForgetsThePreviousFile) {
  clsMP3 mp3 = Read(Copy("v11.mp3"));
  mp3.SetFilePath(TempFolder() + "gone.mp3");
  EXPECT_EQ(mp3.ReadMP3Info(), -1);
  EXPECT_EQ(mp3.Title(), "");
  EXPECT_FALSE(mp3.TagPresent());
  // A file without any frame shows no header of the previous file either.
  mp3.SetFilePath(WriteFile("silence.mp3", QByteArray(5000, '\0')));
  EXPECT_EQ(mp3.ReadMP3Info(), 0);
  EXPECT_EQ(mp3.samplerate(), QString(5, QChar(0)));
  EXPECT_EQ(mp3.PlayTime(), -1);
}

TEST_F(ClsMP3Test, FrameSearch) {
  clsMP3 mpeg2 = Read(Copy("mpeg2.mp3"));
  EXPECT_EQ(mpeg2.ReadHeader(), "-2");
  EXPECT_NE(mpeg2.samplerate(), "44100");
  clsMP3 rate48 = Read(Copy("48k.mp3"));
  EXPECT_EQ(rate48.samplerate(), "48000");
  EXPECT_EQ(rate48.BitRate(), "192");
  // A frame whose successor lies beyond the 50000 searched bytes is still accepted.
  clsMP3 late = Read(FrameFile(60000, 0x90, 49998));
  EXPECT_EQ(late.ReadHeader(), "");
  EXPECT_EQ(late.TotalFrames(), 60000 / 417);
  // No successor where the frame length says: rejected.
  QByteArray lone(2000, '\0');
  lone.replace(10, 4, QByteArray("\xFF\xFB\x90\x44", 4));
  EXPECT_EQ(Read(WriteFile("lone.mp3", lone)).ReadHeader(), "-2");
}

// Without a successor where its frame length says, a decoded candidate
// describes no frame: the failed search leaves no values of it.
TEST_F(ClsMP3Test, AFailedSearchLeavesNoHeaderValues) {
  QByteArray lone(2000, '\0');
  lone.replace(10, 4, QByteArray("\xFF\xFB\x90\x44", 4));
  const QString path = WriteFile("lone.mp3", lone);
  clsMP3 mp3 = Read(path);
  EXPECT_EQ(mp3.ReadHeader(), "-2");
  const clsMP3 fresh;
  EXPECT_EQ(mp3.samplerate(), fresh.samplerate());
  EXPECT_EQ(mp3.BitRate(), fresh.BitRate());
  EXPECT_EQ(mp3.MPEGVersion(), fresh.MPEGVersion());
  EXPECT_EQ(mp3.ChannelMode(), fresh.ChannelMode());
  EXPECT_EQ(mp3.FrameLength(), 0);
  EXPECT_EQ(mp3.ValidHeader(), "False");
  EXPECT_EQ(mp3.PlayTime(), -1);
  // A second search on an object that found a frame before.
  clsMP3 reused = Read(Copy("v11.mp3"));
  ASSERT_EQ(reused.samplerate(), "44100");
  QFile::remove(TempFolder() + "v11.mp3");
  QFile::copy(path, TempFolder() + "v11.mp3");
  EXPECT_EQ(reused.ReadHeader(), "-2");
  EXPECT_EQ(reused.samplerate(), fresh.samplerate());
  EXPECT_EQ(reused.TotalFrames(), 0);
  EXPECT_EQ(reused.PlayTime(), -1);
}

// A picture in a leading ID3v2 tag can hold byte runs that pass for frames.
TEST_F(ClsMP3Test, TheSearchStartsBehindALeadingID3v2Tag) {
  // Made by lame: a cover picture full of 32 kbit/s frame headers.
  clsMP3 cover = Read(Copy("cover.mp3"));
  clsMP3 plain = Read(Copy("v11.mp3"));  // the same second of audio, no ID3v2
  EXPECT_EQ(cover.BitRate(), "128");
  EXPECT_EQ(cover.FrameLength(), 417);
  EXPECT_EQ(cover.PlayTime(), plain.PlayTime());
  EXPECT_EQ(cover.Title(), "Cover Story");

  // By hand: a syncsafe size of 257 (bytes 00 00 02 01), a footer, a decoy
  // inside the tag and real frames behind it.
  auto id3v2 = [](char flags, const QByteArray& body, bool footer) {
    QByteArray tag = QByteArray("ID3\x04\x00", 5) + flags + QByteArray("\x00\x00\x02\x01", 4) + body;
    if (footer) tag += QByteArray("3DI\x04\x00", 5) + flags + QByteArray("\x00\x00\x02\x01", 4);
    return tag;
  };
  QByteArray decoy(257, '\0');
  for (int at : {0, 104}) decoy.replace(at, 4, QByteArray("\xFF\xFB\x10\x00", 4));
  const qint64 audio = 417 * 20 - 5;  // counted wrongly by 10 bytes it would hold 20 frames
  for (bool footer : {false, true}) {
    QByteArray frames(audio, '\0');
    for (int at : {0, 417}) frames.replace(at, 4, QByteArray("\xFF\xFB\x90\x44", 4));
    clsMP3 mp3 = Read(WriteFile("tagged.mp3", id3v2(footer ? 0x10 : 0x00, decoy, footer) + frames));
    EXPECT_EQ(mp3.ReadHeader(), "") << footer;
    EXPECT_EQ(mp3.BitRate(), "128") << footer;
    EXPECT_EQ(mp3.TotalFrames(), 19) << footer;
  }
  // A tag of a large picture: the frames, and the ID3v1 tag at the end, lie
  // far behind the first bytes of the file.
  QByteArray frames(417 * 10, '\0');
  for (int at : {0, 417}) frames.replace(at, 4, QByteArray("\xFF\xFB\x90\x44", 4));
  const QByteArray picture = QByteArray("ID3\x03\x00\x00\x00\x06\x0D\x20", 10) + QByteArray(100000, '\0');
  const QByteArray v1 = ReadFile(Fixture("songs/v11.mp3")).right(128);
  clsMP3 large = Read(WriteFile("large.mp3", picture + frames + v1));
  EXPECT_EQ(large.Title(), "Night Ride");
  EXPECT_EQ(large.BitRate(), "128");
  EXPECT_EQ(large.TotalFrames(), (417 * 10 + 128) / 417);
  // A tag stating more bytes than the file has: no frame, no values.
  clsMP3 beyond = Read(WriteFile("beyond.mp3", QByteArray("ID3\x03\x00\x00\x7F\x7F\x7F\x7F", 10) + decoy));
  EXPECT_EQ(beyond.ReadHeader(), "-2");
  EXPECT_EQ(beyond.ValidHeader(), "False");
}

TEST_F(ClsMP3Test, PlayTimeAndFrameArithmetic) {
  clsMP3 a = Read(FrameFile(4000000, 0x90));
  EXPECT_EQ(a.FrameLength(), 417);
  EXPECT_EQ(a.TotalFrames(), 9592);
  EXPECT_FLOAT_EQ(a.PlayTime(), 250.05f);
  clsMP3 b = Read(FrameFile(3500000, 0xB0, 0, 626));
  EXPECT_FLOAT_EQ(b.PlayTime(), 145.88f);
  clsMP3 padded = Read(FrameFile(10000, 0x92, 0, 418));
  EXPECT_EQ(padded.FrameLength(), 418);
  EXPECT_EQ(padded.Padding(), "1");
}

TEST_F(ClsMP3Test, APathWithoutSlashIsAllFileName) {
  clsMP3 mp3;
  mp3.SetFilePath("song.mp3");
  EXPECT_EQ(mp3.FileName(), "song.mp3");
  EXPECT_EQ(mp3.Path(), "");
}

}  // namespace
}  // namespace songs_test
