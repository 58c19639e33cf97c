/*
 * Tests TagEditor, which fills a fake player window's text boxes and genre list from an MP3's
 * ID3v1 tag or an OGG's comments, and writes them back on save. Each test copies a fixture into
 * the temp folder and calls LoadNewMP3Info. It then edits boxes through Type or the genre list,
 * calls SaveNewMP3Info, and checks the file (through clsMP3 or the vorbiscomment program), the
 * window's list cells and labels, and the pending messages. A save writes into the file named at
 * the last successful load, whatever path it is given, and writes nothing if there was no such
 * load.
 */
#include <QProcess>

#include "FakePlayerWindow.h"
#include "SongTest.h"
#include "songs/OggCommentTool.h"
#include "songs/TagEditor.h"
#include "songs/clsMP3.h"
#include "songs/cls_R_OGGInfo.h"

namespace songs_test {
namespace {

using songs::TagEditor;

class TagEditorTest : public SongTest {
 protected:
  // Box numbers as these tests use them: 0 title, 1 artist, 2 year, 3 album, 4 comment, 6 track, 7
  // the file's path.
  QString Box(int i) { return window.text[i]->Text(); }
  void Type(int i, const QString& text) { window.text[i]->setText(text); }
  // A fresh clsMP3 reads the tag from disk, so checks see what the save wrote rather than the
  // editor's own state.
  static songs::clsMP3 ReadMp3(const QString& path) {
    songs::clsMP3 mp3;
    mp3.SetFilePath(path);
    mp3.ReadMP3Info();
    return mp3;
  }
  // One NAME=value line per comment, as the later contains checks with a trailing newline expect.
  static QString VorbisComments(const QString& path) {
    QProcess list;
    list.start("vorbiscomment", {"-l", "-R", path});
    list.waitForFinished();
    return QString::fromUtf8(list.readAllStandardOutput());
  }

  FakePlayerWindow window;
  // The same fake window is passed for both constructor arguments, so every box, list and label
  // the editor touches can be read back from window.
  TagEditor editor{window, window};
};

TEST_F(TagEditorTest, LoadsAnMP3) {
  // The upper-case .MP3 extension is still loaded as an MP3, and box 7 shows the full path.
  const QString song = Copy("v11.mp3", "Mixed.MP3");
  editor.LoadNewMP3Info(song);
  EXPECT_EQ(Box(0), "Night Ride");
  EXPECT_EQ(Box(1), "The Drivers");
  EXPECT_EQ(Box(2), "2004");
  EXPECT_EQ(Box(3), "Late Roads");
  EXPECT_EQ(Box(6), "7");
  EXPECT_EQ(Box(7), song);
  EXPECT_EQ(window.genre->Text(), "House");
  EXPECT_EQ(editor.sMP3InfoFilename(), song);
  EXPECT_TRUE(window.text[0]->isEnabled());
  EXPECT_TRUE(window.genre->isEnabled());
  // Box 4, the comment, stays disabled while the editable fields are enabled.
  EXPECT_FALSE(window.text[4]->isEnabled());
}

TEST_F(TagEditorTest, AnUntaggedSongTakesItsTitleFromTheFileName) {
  // Without an ID3v1 tag, the title comes from the file name minus its extension ("Night Ride.mp3"
  // gives "Night Ride"), and the genre falls back to "Other".
  editor.LoadNewMP3Info(Copy("notag.mp3", "Night Ride.mp3"));
  EXPECT_EQ(Box(0), "Night Ride");
  EXPECT_EQ(Box(1) + Box(2) + Box(3) + Box(4) + Box(6), "");
  EXPECT_EQ(window.genre->Text(), "Other");
}

TEST_F(TagEditorTest, GenresAreFoundInAnyCase) {
  const QString song = Copy("vendor29.ogg");
  // The genre written as "tRaNcE" matches the list entry "Trance" regardless of case, while
  // "Glitch Hop", which is not in the list, shows "Other".
  ASSERT_TRUE(songs::RunOggCommentTool(song, {{"GENRE", "tRaNcE"}}));
  editor.LoadNewMP3Info(song);
  EXPECT_EQ(window.genre->Text(), "Trance");
  ASSERT_TRUE(songs::RunOggCommentTool(song, {{"GENRE", "Glitch Hop"}}));
  editor.LoadNewMP3Info(song);
  EXPECT_EQ(window.genre->Text(), "Other");
}

TEST_F(TagEditorTest, OtherFilesAreRefused) {
  editor.LoadNewMP3Info(Copy("v11.mp3"));
  // Loading v11.mp3 first gives a good earlier load; the refused .wma must clear it, which the
  // save below checks.
  editor.LoadNewMP3Info(Copy("song.wma"));
  for (int i : {0, 1, 2, 3}) EXPECT_EQ(Box(i), "N/A");
  EXPECT_EQ(Box(4), "Convert this file to MP3 or OGG!");
  for (int i : {0, 1, 2, 3, 6}) EXPECT_FALSE(window.text[i]->isEnabled());
  EXPECT_FALSE(window.genre->isEnabled());
  // Saving now writes nothing, not even into the song loaded before.
  const QByteArray before = ReadFile(TempFolder() + "v11.mp3");
  editor.SaveNewMP3Info(TempFolder() + "v11.mp3");
  EXPECT_EQ(ReadFile(TempFolder() + "v11.mp3"), before);
}

TEST_F(TagEditorTest, AMissingFileIsRefusedWithAMessage) {
  editor.LoadNewMP3Info(TempFolder() + "gone.mp3");
  // The list compares equal to a one-element list, so the failed load queues exactly this one
  // message.
  EXPECT_EQ(Messages(), QStringList{"Filepath was incorrect for editing tag!"});
  EXPECT_FALSE(window.text[0]->isEnabled());
}

TEST_F(TagEditorTest, SavesAnMP3AndUpdatesTheLists) {
  const QString song = Copy("vlm.mp3");
  // The song is put into row 5 of a list and onto deck 1, so a successful save must update that
  // row's cells and the deck's caption label.
  window.AddRow(5, song);
  window.deck1 = song;
  editor.LoadNewMP3Info(song);
  Type(0, "Fresh");
  Type(1, "Someone");
  // An empty year is written as blanks and reads back as "".
  Type(2, "");
  // A track of 150 is stored as 99, the value the read-back expects.
  Type(6, "150");
  window.genre->setListIndex(31);  // Trance
  editor.SaveNewMP3Info(song);

  songs::clsMP3 mp3 = ReadMp3(song);
  EXPECT_EQ(mp3.Title(), "Fresh");
  EXPECT_EQ(mp3.Artist(), "Someone");
  EXPECT_EQ(mp3.Year(), "");
  EXPECT_EQ(mp3.Track(), "99");
  EXPECT_EQ(mp3.Genre(), "Trance");
  // The comment reads back with zero-byte padding, removed before comparing.
  EXPECT_EQ(mp3.Comment().remove(QChar(0)), "VLM:12132026833202");  // the song ID tag stays
  EXPECT_EQ(window.Cell(5, 1, 2), "Fresh");
  EXPECT_EQ(window.Cell(5, 1, 5), "Trance");
  EXPECT_EQ(window.labels[0]->Caption(), "Fresh    -    Someone    -    Trance");
  EXPECT_TRUE(modVariables::sStartupEvents.contains("Saved new song info for: " + song));
}

TEST_F(TagEditorTest, SavesIntoTheLoadedSongOnly) {
  const QString loaded = Copy("v11.mp3");
  const QString selected = Copy("notag.mp3");
  editor.LoadNewMP3Info(loaded);
  Type(0, "Edited");
  // The path given to the save is ignored in favour of the loaded file, so notag.mp3 gets no tag
  // at all.
  editor.SaveNewMP3Info(selected);  // another row selected since the load
  EXPECT_EQ(ReadMp3(loaded).Title(), "Edited");
  EXPECT_FALSE(ReadMp3(selected).TagPresent());
}

TEST_F(TagEditorTest, NothingIsSavedBeforeALoad) {
  const QString song = Copy("v11.mp3");
  const QByteArray before = ReadFile(song);
  editor.SaveNewMP3Info(song);
  EXPECT_EQ(ReadFile(song), before);
}

TEST_F(TagEditorTest, SavesAnOggThroughTheTool) {
  const QString song = Copy("vendor32.ogg");
  window.AddRow(0, song);
  editor.LoadNewMP3Info(song);
  EXPECT_EQ(Box(0), "Cold Water");
  EXPECT_EQ(Box(2), "2003");
  EXPECT_EQ(Box(6), "3");
  EXPECT_EQ(Box(4), "VLM:12132026833202");
  Type(0, "Say \"when\"");
  editor.SaveNewMP3Info(song);
  const QString listed = VorbisComments(song);
  EXPECT_TRUE(listed.contains("TITLE=Say \"when\"\n")) << listed.toStdString();
  EXPECT_TRUE(listed.contains("COMMENT=VLM:12132026833202\n"));
  EXPECT_TRUE(listed.contains("ENCODER=hand\n"));
  EXPECT_TRUE(listed.contains("TRACKNUMBER=3\n"));
  EXPECT_EQ(window.Cell(0, 1, 2), "Say \"when\"");
}

TEST_F(TagEditorTest, AnOggSaveThatFailsChangesNoList) {
  const QString song = Copy("vendor29.ogg");
  window.AddRow(5, song);
  editor.LoadNewMP3Info(song);
  Type(0, "Changed");
  // With no tool at this path the save stops with a message, and the list row keeps its old title.
  songs::SetOggCommentTool(TempFolder() + "missing-tool");
  editor.SaveNewMP3Info(song);
  EXPECT_EQ(Messages(), QStringList{"A component used to save song information is missing!\r\nPlease re-install Velmora!"});
  EXPECT_EQ(window.Cell(5, 1, 2), "old title");

  // A tool that exists but exits with status 2 queues a second message; both failures leave the
  // row and the startup events unchanged.
  const QString tool = WriteFile("fail.sh", "#!/bin/sh\nexit 2\n");
  QFile::setPermissions(tool, QFile::permissions(tool) | QFileDevice::ExeOwner);
  songs::SetOggCommentTool(tool);
  editor.SaveNewMP3Info(song);
  EXPECT_EQ(Messages().size(), 2);
  EXPECT_EQ(window.Cell(5, 1, 2), "old title");
  EXPECT_FALSE(modVariables::sStartupEvents.contains("Saved new song info"));
}

// A file whose comments could not be read shows none of them; writing the
// panel would blank its fields and its song ID tag, so nothing is written.
TEST_F(TagEditorTest, AnOggWhoseCommentsCannotBeReadIsNotWritten) {
  // The tool only creates "<tool>.ran" next to itself, so the file's absence proves the save never
  // ran it.
  const QString tool = WriteFile("tool.sh", "#!/bin/sh\ntouch \"$0.ran\"\n");
  QFile::setPermissions(tool, QFile::permissions(tool) | QFileDevice::ExeOwner);
  songs::SetOggCommentTool(tool);
  // The comments of cutshort.ogg cannot be read, so the title box falls back to the file name.
  const QString song = Copy("cutshort.ogg");
  const QByteArray before = ReadFile(song);
  window.AddRow(5, song);
  editor.LoadNewMP3Info(song);
  EXPECT_EQ(Box(0), "cutshort");
  Type(0, "Typed");
  editor.SaveNewMP3Info(song);
  EXPECT_FALSE(QFileInfo::exists(tool + ".ran"));
  EXPECT_EQ(ReadFile(song), before);
  EXPECT_EQ(Messages(), QStringList{"Song information could not be read, so nothing was saved to: " + song});
  EXPECT_EQ(window.Cell(5, 1, 2), "old title");
  EXPECT_FALSE(modVariables::sStartupEvents.contains("Saved new song info"));
}

// A file read whole that simply has no comments loses nothing by a save.
TEST_F(TagEditorTest, AnOggWithoutCommentsIsWritten) {
  const QString song = Copy("vendor52.ogg", "Bare.ogg");
  QProcess clear;
  // Writing comments from /dev/null leaves an OGG with an empty comment list that can still be
  // read whole.
  clear.start("vorbiscomment", {"-w", "-c", "/dev/null", song});
  ASSERT_TRUE(clear.waitForFinished());
  ASSERT_EQ(VorbisComments(song), "");
  editor.LoadNewMP3Info(song);
  EXPECT_EQ(Box(0), "Bare");
  Type(1, "Named");
  editor.SaveNewMP3Info(song);
  EXPECT_TRUE(VorbisComments(song).contains("ARTIST=Named\n"));
  // The title filled from the file name, "Bare", is written along with the typed artist.
  EXPECT_TRUE(VorbisComments(song).contains("TITLE=Bare\n"));
}

// What current encoders write (names in any case, UTF-8 values) loads, and a
// save changes the edited field only.
TEST_F(TagEditorTest, AnOggOfACurrentEncoderKeepsItsOtherFields) {
  const QString song = Copy("oggenc.ogg");
  editor.LoadNewMP3Info(song);
  EXPECT_EQ(Box(0), QString::fromUtf8("Café Nuit"));
  EXPECT_EQ(Box(1), QString::fromUtf8("Zoë Ardent"));
  EXPECT_EQ(Box(3), QString::fromUtf8("Übergang"));
  EXPECT_EQ(Box(4), "VLM:5150");
  EXPECT_EQ(window.genre->Text(), "Trip Hop");
  Type(0, QString::fromUtf8("Café Nuit II"));
  editor.SaveNewMP3Info(song);
  // Skipping empty parts leaves one entry per comment, so a size of 7 shows the save added and
  // dropped no field.
  const QStringList listed = VorbisComments(song).split('\n', Qt::SkipEmptyParts);
  for (const QString& field : {QString::fromUtf8("TITLE=Café Nuit II"), QString::fromUtf8("ARTIST=Zoë Ardent"),
                               QString::fromUtf8("ALBUM=Übergang"), QString("DATE=2021"), QString("TRACKNUMBER=4"),
                               QString("GENRE=Trip Hop"), QString("COMMENT=VLM:5150")})
    EXPECT_TRUE(listed.contains(field)) << field.toStdString() << "\n" << listed.join('\n').toStdString();
  EXPECT_EQ(listed.size(), 7) << listed.join('\n').toStdString();
}

// The comment cannot be edited and an unchanged track is not one: a save of
// other fields leaves their bytes, even the last comment character of a tag
// without a track byte.
TEST_F(TagEditorTest, AnMP3SaveKeepsTheCommentAndTrackBytes) {
  const QString song = Copy("v10.mp3");
  // The last 128 bytes are the ID3v1 block; bytes 97 to 126 are the 30-byte comment, whose last
  // byte here is text that box 6 still shows as track 10.
  const QByteArray comment = ReadFile(song).right(128).mid(97, 30);
  editor.LoadNewMP3Info(song);
  EXPECT_EQ(Box(6), "10");
  Type(0, "Edited");
  editor.SaveNewMP3Info(song);
  EXPECT_EQ(ReadMp3(song).Title(), "Edited");
  EXPECT_EQ(ReadFile(song).right(128).mid(97, 30), comment);
  // A changed track is written.
  editor.LoadNewMP3Info(song);
  Type(6, "4");
  editor.SaveNewMP3Info(song);
  EXPECT_EQ(ReadMp3(song).Track(), "4");
  // Only the first 28 comment bytes are compared, because setting a track of 4 puts a zero at byte
  // 125 and the track number at byte 126.
  EXPECT_EQ(ReadFile(song).right(128).mid(97, 28), comment.left(28));
}

}  // namespace
}  // namespace songs_test
