#include <QElapsedTimer>
#include <QProcess>
#include <chrono>
#include <filesystem>

#include "SongTest.h"
#include "frame/INI.h"
#include "songs/OggCommentTool.h"
#include "songs/SongIDLookup.h"
#include "songs/SongIdentity.h"
#include "songs/clsMP3.h"
#include "songs/cls_R_OGGInfo.h"

namespace songs_test {
namespace {

using namespace songs;

class SongIdentityTest : public SongTest {
 protected:
  // 8:33:20 PM on 12/13/2026.
  void SetUp() override {
    SongTest::SetUp();
    clock.SetNow(QDateTime(QDate(2026, 12, 13), QTime(20, 33, 20)));
  }
  static QString Mp3Comment(const QString& path) {
    clsMP3 mp3;
    mp3.SetFilePath(path);
    mp3.ReadMP3Info();
    return mp3.Comment().remove(QChar(0));
  }
  // A stand-in comment tool running `script`.
  QString FakeTool(const QByteArray& script) {
    const QString path = WriteFile("tool.sh", "#!/bin/sh\n" + script + "\n");
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    SetOggCommentTool(path);
    return path;
  }
  static QString VorbisComments(const QString& path) {
    QProcess list;
    list.start("vorbiscomment", {"-l", "-R", path});
    list.waitForFinished();
    return QString::fromUtf8(list.readAllStandardOutput());
  }
  static QStringList SongFolders() {
    return QDir(modVariables::sSongINIPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  }
};

TEST_F(SongIdentityTest, IDsHaveTheFixedForm) {
  struct Case {
    QDateTime when;
    QString id;
  };
  const Case cases[] = {
      {QDateTime(QDate(2026, 12, 13), QTime(20, 33, 20)), "12132026833202"},
      {QDateTime(QDate(2026, 1, 2), QTime(9, 5, 7)), "122026905071"},
      {QDateTime(QDate(2026, 12, 13), QTime(0, 0, 0)), "12132026"},
      {QDateTime(QDate(2026, 12, 13), QTime(0, 0, 1)), "121320261200011"},
  };
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  for (const Case& c : cases) {
    clock.SetNow(c.when);
    EXPECT_EQ(NewSongID(), c.id) << c.when.toString().toStdString();
  }
  QLocale::setDefault(QLocale::c());
}

TEST_F(SongIdentityTest, IDsThatWouldCollideTakeTheNextFreeNumber) {
  EXPECT_EQ(NewSongID(), "12132026833202");
  EXPECT_EQ(NewSongID(), "12132026833203");  // the same second
  clock.SetNow(QDateTime(QDate(2026, 1, 12), QTime(1, 11, 11)));
  EXPECT_EQ(NewSongID(), "1122026111111");
  clock.SetNow(QDateTime(QDate(2026, 11, 2), QTime(1, 11, 11)));  // reads alike
  EXPECT_EQ(NewSongID(), "1122026111112");
}

TEST_F(SongIdentityTest, AnMP3WithoutTagGetsAnIDAndItsINI) {
  const QString song = Copy("notag.mp3");
  const QString id = GetSongFileID(song);
  EXPECT_EQ(id, "12132026833202");
  EXPECT_EQ(Mp3Comment(song), "VLM:12132026833202");
  EXPECT_EQ(modINIMod::ReadINI("SONG INFO", "FILEPATH", "", SongINIFile(id)), song);
  EXPECT_EQ(modINIMod::ReadINI("SONG INFO", "LIBDATE", "", SongINIFile(id)), "12/13/2026");
  // The next load finds it.
  clock.Advance(5);
  EXPECT_EQ(GetSongFileID(song), id);
  // Two songs in the same second get two IDs.
  clock.SetNow(QDateTime(QDate(2026, 12, 13), QTime(20, 33, 20)));
  const QString other = Copy("notag.mp3", "other.mp3");
  EXPECT_EQ(GetSongFileID(other), "12132026833203");
}

TEST_F(SongIdentityTest, KnownIDsAreKept) {
  // Intact tag, INI deleted: a new INI for the same ID.
  const QString tagged = Copy("vlm.mp3");
  EXPECT_EQ(GetSongFileID(tagged), "12132026833202");
  EXPECT_TRUE(SongINIExists("12132026833202"));
  // A bare number is taken as the ID; the comment stays.
  const QString bare = Copy("notag.mp3", "bare.mp3");
  {
    clsMP3 mp3;
    mp3.SetFilePath(bare);
    mp3.ReadMP3Info();
    mp3.SetComment("4242");
  }
  EXPECT_EQ(GetSongFileID(bare), "4242");
  EXPECT_EQ(Mp3Comment(bare), "4242");
  // Words are replaced by a new ID.
  const QString words = Copy("v11.mp3");
  EXPECT_EQ(GetSongFileID(words), "12132026833203");
  EXPECT_EQ(Mp3Comment(words), "VLM:12132026833203");
}

// Taggers pad a comment with spaces as well as zero bytes: the ID is the
// same, and neither a new ID nor a rewritten tag follows.
TEST_F(SongIdentityTest, AnIDPaddedWithSpacesAndZeroBytesIsKept) {
  const QString song = Copy("v11.mp3", "padded.mp3");
  QByteArray bytes = ReadFile(song);
  bytes.replace(bytes.size() - 128 + 97, 29, QByteArray("VLM:4242    ") + QByteArray(17, '\0'));
  WriteFile("padded.mp3", bytes);
  EXPECT_EQ(GetSongFileID(song), "4242");
  EXPECT_EQ(ReadFile(song), bytes);
  EXPECT_EQ(SongFolders(), QStringList{"4242"});
  EXPECT_EQ(modINIMod::ReadINI("SONG INFO", "FILEPATH", "", SongINIFile("4242")), song);
  // The next load finds the same ID again.
  EXPECT_EQ(GetSongFileID(song), "4242");
  EXPECT_EQ(ReadFile(song), bytes);
}

TEST_F(SongIdentityTest, OtherFilesHaveNoID) {
  const QString wma = Copy("song.wma");
  const QByteArray before = ReadFile(wma);
  EXPECT_EQ(GetSongFileID(wma), "");
  EXPECT_EQ(CreateIDForMP3(wma), "12132026833202");
  EXPECT_EQ(ReadFile(wma), before);
}

TEST_F(SongIdentityTest, AnMP3ThatCannotBeWrittenGetsNoID) {
  const QString folder = TempFolder() + "folder.mp3";
  QDir().mkpath(folder);
  EXPECT_EQ(GetSongFileID(folder), "");
  EXPECT_EQ(GetSongFileID(TempFolder() + "missing.mp3"), "");
  EXPECT_TRUE(SongFolders().isEmpty());
}

TEST_F(SongIdentityTest, TheOggToolWritesTheCommentAndKeepsTheOtherFields) {
  const QString song = Copy("vendor32.ogg", "tagged.ogg");
  // Replace the fixture's ID by a word so that the song needs a new one.
  ASSERT_TRUE(RunOggCommentTool(song, {{"COMMENT", "plain words"}}));
  const QString id = GetSongFileID(song);
  EXPECT_EQ(id, "12132026833202");
  const QString listed = VorbisComments(song);
  EXPECT_TRUE(listed.contains("COMMENT=VLM:12132026833202\n")) << listed.toStdString();
  EXPECT_EQ(listed.count("COMMENT="), 1);
  for (const char* kept : {"TITLE=Cold Water", "ENCODER=hand", "TRACKNUMBER=3/12", "GENRE=Trance"})
    EXPECT_TRUE(listed.contains(kept)) << kept;
  EXPECT_TRUE(SongINIExists(id));
  EXPECT_FALSE(QFileInfo::exists(song + ".vctemp"));
}

TEST_F(SongIdentityTest, TheToolGetsOneArgumentPerPiece) {
  const QString title = "He said \"hi\" -t GENRE=Hacked";
  const QStringList expected{"-R", "-d", "TITLE", "-t", "TITLE=" + title, "-d", "COMMENT", "-t",
                             "COMMENT=VLM:1", "--", "/music/a \"b\".ogg", "/music/.new"};
  EXPECT_EQ(OggCommentToolArguments("/music/a \"b\".ogg", "/music/.new", {{"TITLE", title}, {"COMMENT", "VLM:1"}}),
            expected);

  const QString song = Copy("vendor29.ogg", "quote \"me\".ogg");
  ASSERT_TRUE(RunOggCommentTool(song, {{"TITLE", title}}));
  const QString listed = VorbisComments(song);
  EXPECT_TRUE(listed.contains("TITLE=" + title + "\n")) << listed.toStdString();
  EXPECT_FALSE(listed.contains("\nGENRE="));
  EXPECT_EQ(SongFolders(), QStringList{});
}

TEST_F(SongIdentityTest, FieldsReadGoBackAsTheyWere) {
  const QString song = Copy("vendor29.ogg");
  for (const QString& artist : {QString::fromUtf8("Café ☕"), QString::fromUtf8("CafÃ©")}) {
    ASSERT_TRUE(RunOggCommentTool(song, {{"ARTIST", artist}}));
    cls_R_OGGInfo ogg;
    ogg.SetFilePath(song);
    ogg.ReadOGGInfo();
    ASSERT_EQ(ogg.Artist(), artist);
    ASSERT_TRUE(RunOggCommentTool(song, {{"ARTIST", ogg.Artist()}}));
    EXPECT_TRUE(VorbisComments(song).contains("ARTIST=" + artist + "\n"));
  }
}

// An encoder's name may be a file's only comment: it is read whole, so it
// gets its ID like any other, and keeps that comment.
TEST_F(SongIdentityTest, AnOggWithOnlyAnEncoderCommentGetsAnID) {
  const QString song = Copy("ffmpeg.ogg");
  QProcess clear;
  clear.start("vorbiscomment", {"-w", "-R", "-t", "encoder=Lavc59.37.100 libvorbis", song});
  clear.closeWriteChannel();
  ASSERT_TRUE(clear.waitForFinished());
  const QString id = GetSongFileID(song);
  EXPECT_EQ(id, "12132026833202");
  const QString listed = VorbisComments(song);
  EXPECT_TRUE(listed.contains("COMMENT=VLM:12132026833202\n")) << listed.toStdString();
  EXPECT_TRUE(listed.contains("encoder=Lavc59.37.100 libvorbis\n")) << listed.toStdString();
  EXPECT_EQ(GetSongFileID(song), id);
}

TEST_F(SongIdentityTest, AMissingToolLeavesTheOggFileAlone) {
  SetOggCommentTool(TempFolder() + "no-such-tool");
  const QString song = Copy("vendor29.ogg");
  const QByteArray before = ReadFile(song);
  EXPECT_EQ(GetSongFileID(song), "");
  EXPECT_EQ(ReadFile(song), before);
  EXPECT_EQ(Messages(), QStringList{"A component used to save song information is missing!\r\nPlease re-install Velmora!"});
  EXPECT_TRUE(SongFolders().isEmpty());  // no config/songs//.ini either
}

TEST_F(SongIdentityTest, AnOggFileThatCannotBeReadIsNotWritten) {
  const QString tool = FakeTool("touch \"$0.ran\"");
  const QString song = Copy("cutshort.ogg");
  EXPECT_EQ(GetSongFileID(song), "");
  EXPECT_FALSE(QFileInfo::exists(tool + ".ran"));
  EXPECT_TRUE(SongFolders().isEmpty());
}

TEST_F(SongIdentityTest, AFailingToolGivesNoID) {
  FakeTool("exit 1");
  EXPECT_EQ(GetSongFileID(Copy("vendor29.ogg")), "");
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].startsWith("Song information could not be saved to: "));
  EXPECT_TRUE(SongFolders().isEmpty());
}

// The tool drops what it cannot read: a page whose checksum fails and
// everything after it, a page the file ends inside. Its result replaced the
// song all the same, and a song of 10,819 bytes kept 3,968.
TEST_F(SongIdentityTest, TheOggToolNeverCutsASongShort) {
  for (const char* fixture : {"cutplays.ogg", "damaged.ogg", "cutnoaudio.ogg"}) {
    SCOPED_TRACE(fixture);
    const qsizetype told = Messages().size();
    const QString song = Copy(fixture);
    const QByteArray before = ReadFile(song);
    EXPECT_EQ(GetSongFileID(song), "");
    EXPECT_EQ(ReadFile(song), before);
    EXPECT_EQ(Messages().mid(told), QStringList{"Song information could not be saved to: " + song});
    EXPECT_FALSE(RunOggCommentTool(song, {{"TITLE", "Whole"}}));
    EXPECT_EQ(ReadFile(song), before);
  }
  EXPECT_TRUE(SongFolders().isEmpty());
  EXPECT_EQ(QDir(TempFolder()).entryList(QDir::Files | QDir::Hidden).filter(".velmora-save-"), QStringList{});
}

// The tool writes beside the song; a copy left by a rewrite cut short (the
// player killed meanwhile) goes at a later rewrite there.
TEST_F(SongIdentityTest, ARewriteCutShortLeavesNoCopyForGood) {
  namespace fs = std::filesystem;
  const QString stale = WriteFile(".tagged.ogg.velmora-save-Ab12Cd", "part of a song");
  fs::last_write_time(fs::path(stale.toStdString()), fs::file_time_type::clock::now() - std::chrono::minutes(5));
  const QString song = Copy("vendor29.ogg", "other.ogg");
  ASSERT_TRUE(RunOggCommentTool(song, {{"TITLE", "New"}}));
  EXPECT_FALSE(QFileInfo::exists(stale));
  EXPECT_TRUE(VorbisComments(song).contains("TITLE=New\n"));
}

TEST_F(SongIdentityTest, TheWaitForTheToolIsBounded) {
  FakeTool("sleep 20");
  QElapsedTimer waited;
  waited.start();
  EXPECT_FALSE(RunOggCommentTool(Copy("vendor29.ogg"), {{"COMMENT", "VLM:1"}}, 300));
  EXPECT_LT(waited.elapsed(), 5000);
}

}  // namespace
}  // namespace songs_test
