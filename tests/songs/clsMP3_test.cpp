#include <QFile>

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
  ASSERT_TRUE(mp3.SetTitle("New"));
  const QByteArray block = TagBlock(path);
  EXPECT_EQ(block[125], '\0');
  EXPECT_EQ(block[126], char(10));
  EXPECT_EQ(static_cast<unsigned char>(block[127]), 255);
  EXPECT_EQ(QFileInfo(path).size(), QFileInfo(Fixture("songs/v10.mp3")).size());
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
                                     {"Classic Country", 158}, {"not a genre", 255}, {"house", 255}}) {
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
      {true, "", true, "1969"},   {true, "12345", false, "2004"}, {true, "19a9", false, "2004"},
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
