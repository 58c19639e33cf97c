// The tag editor reached from the song-info menu and from Edit MP3: its
// fields filled from the song, laid out in its panel, and saved back into
// the song's file and every list that shows the song.
#include "player/songinfo/SongInfoTest.h"
#include "songs/clsMP3.h"

namespace player_test {
namespace {

using TagEditorTest = SongInfoTest;

QString FileTitle(const QString& path) {
  songs::clsMP3 mp3;
  mp3.SetFilePath(path);
  mp3.ReadMP3Info();
  return QString(mp3.Title()).remove(QChar(0));
}

TEST_F(TagEditorTest, Mp3InfoAndSaveRetitleTheSongInItsFileAndEveryList) {
  Library("retitle.mp3");
  const QString path = PathOfRow(1);
  AddSong(frm->lvwDJPlaylist(), path, "120.0", "Night Drive");
  Open(1, 43);
  ASSERT_TRUE(Shown(11));
  controls::TextBox& title = frm->txtMP3Info()(0);
  EXPECT_EQ(title.Text(), "Night Drive");
  EXPECT_EQ(frm->txtMP3Info()(1).Text(), "Velmora Test");
  EXPECT_EQ(frm->txtMP3Info()(7).Text(), path);
  EXPECT_EQ(frm->cboGenre->Text(), "House");
  EXPECT_TRUE(title.hasFocus());
  EXPECT_TRUE(frm->bSearchFocus);
  EXPECT_EQ(frm->lblFXLabel(28).Caption(), "Loading File Information...");

  title.selectAll();
  QTest::keyClicks(&title, "Dawn Run");
  ClickButton(*frm, 13);
  EXPECT_EQ(FileTitle(path), "Dawn Run");
  EXPECT_EQ(frm->lvwFull().ListItems(1).SubItems(2), "Dawn Run");
  EXPECT_EQ(frm->lvwDJPlaylist().ListItems(1).SubItems(2), "Dawn Run");
  EXPECT_EQ(frm->lblFXLabel(28).Caption(), "Saving File Information...");
  EXPECT_FALSE(Shown(11));
  EXPECT_FALSE(Shown(34));
  EXPECT_TRUE(Events().join('|').contains("Saved new song info for: " + path));

  // Enter in the genre box saves as well; Cancel writes nothing.
  Open(1, 43);
  frm->txtMP3Info()(1).setText("Night Crew");
  frm->cboGenre->setFocus();
  QTest::keyClick(frm->cboGenre, Qt::Key_Return);
  EXPECT_EQ(frm->lvwFull().ListItems(1).SubItems(3), "Night Crew");
  Open(1, 43);
  title.setText("Never Saved");
  ClickButton(*frm, 12);
  EXPECT_FALSE(Shown(11));
  EXPECT_EQ(FileTitle(path), "Dawn Run");
}

// Save closes the pop-ups and leaves the strip under the lists as it is,
// still on the text it was filled with; a click on the song's row fills it
// with the saved tags.
TEST_F(TagEditorTest, SaveLeavesTheStripAsItIsTillTheRowIsClicked) {
  Library("strip.mp3");
  ClickRow(frm->lvwFull(), 1);
  controls::Label& strip = frm->lblPlaylistInfo()(2);
  ASSERT_TRUE(strip.Caption().startsWith("Night Drive\r\n"));
  ClickButton(*frm, 1);
  ASSERT_TRUE(Shown(11));
  controls::TextBox& title = frm->txtMP3Info()(0);
  title.selectAll();
  QTest::keyClicks(&title, "Dawn Run");
  ClickButton(*frm, 13);
  EXPECT_FALSE(Shown(11));
  EXPECT_TRUE(strip.Caption().startsWith("Night Drive\r\n")) << strip.Caption().toStdString();
  ClickRow(frm->lvwFull(), 1);
  EXPECT_TRUE(strip.Caption().startsWith("Dawn Run\r\n")) << strip.Caption().toStdString();
  EXPECT_EQ(frm->sInfoPanelFile, PathOfRow(1));
}

// A click into a field selects its text, as its focus does, so that what
// the DJ types replaces it: Year at its four-character limit and Track
// take the new numbers, and Enter saves them into the file.
TEST_F(TagEditorTest, AClickIntoAFieldSelectsItsTextSoTypingReplacesIt) {
  Library("click.mp3");
  const QString path = PathOfRow(1);
  songs::clsMP3 tag;
  tag.SetFilePath(path);
  tag.ReadMP3Info();
  ASSERT_TRUE(tag.SetYear("2002"));
  ASSERT_TRUE(tag.SetTrack("2"));
  ClickRow(frm->lvwFull(), 1);
  ClickButton(*frm, 1);  // Edit MP3
  ASSERT_TRUE(Shown(11));
  const struct {
    int box;
    const char *shown, *typed, *after;
  } fields[] = {{2, "2002", "1987", "1987"}, {6, "2", "345", "34"}};
  for (const auto& f : fields) {
    SCOPED_TRACE(f.shown);
    controls::TextBox& box = frm->txtMP3Info()(f.box);
    ASSERT_EQ(box.Text(), f.shown);
    QTest::mouseClick(&box, Qt::LeftButton, {}, box.rect().center());
    ASSERT_TRUE(box.hasFocus());
    QTest::keyClicks(&box, f.typed);
    EXPECT_EQ(box.Text(), f.after);
  }
  QTest::keyClick(&frm->txtMP3Info()(6), Qt::Key_Return);
  songs::clsMP3 saved;
  saved.SetFilePath(path);
  saved.ReadMP3Info();
  EXPECT_EQ(saved.Year(), "1987");
  EXPECT_EQ(saved.Track(), "34");
}

// A song whose tag names no year: a new genre picked and saved leaves the
// year empty in the file and in the editor, no default date put in its place.
TEST_F(TagEditorTest, SavingASongWithoutAYearLeavesItsYearEmpty) {
  Library("noyear.mp3");
  const QString path = PathOfRow(1);
  Open(1, 43);
  ASSERT_TRUE(Shown(11));
  ASSERT_EQ(frm->txtMP3Info()(2).Text(), "");
  Pick(*frm->cboGenre, frm->cboGenre->findText("Trance"));
  ClickButton(*frm, 13);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray tag = file.readAll().right(128);
  EXPECT_EQ(QString::fromLatin1(tag.mid(93, 4)).remove(QChar(0)).trimmed(), "");
  Open(1, 43);
  EXPECT_EQ(frm->txtMP3Info()(2).Text(), "");
  EXPECT_EQ(frm->cboGenre->Text(), "Trance");
}

// Every field, its name, the genre box and both buttons lie inside the
// panel opened by Edit MP3, which ends above the ticker.
TEST_F(TagEditorTest, EditMp3ShowsEveryFieldNamedInsideItsPanel) {
  Library("layout.mp3");
  ClickRow(frm->lvwFull(), 1);
  ClickButton(*frm, 1);
  controls::PictureBox& panel = frm->picPLMenu()(11);
  ASSERT_TRUE(Shown(11));
  EXPECT_EQ(QRect(panel.Left(), panel.Top(), panel.Width(), panel.Height()), QRect(1185, 2025, 6765, 3810));
  EXPECT_LE(panel.Top() + panel.Height(), frm->picUnchanged(1).Top()) << "above the ticker";
  const QRect inside = panel.rect();
  std::vector<QWidget*> parts = {frm->cboGenre, &frm->picPLMenu()(12), &frm->picPLMenu()(13)};
  for (int box : {0, 1, 2, 3, 4, 6, 7}) parts.push_back(&frm->txtMP3Info()(box));
  for (QWidget* part : parts) {
    const QRect at(part->mapTo(&panel, QPoint(0, 0)), part->size());
    EXPECT_TRUE(part->isVisibleTo(&panel)) << part->metaObject()->className();
    EXPECT_TRUE(inside.contains(at)) << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
    for (QWidget* other : parts) {
      if (other == part) continue;
      EXPECT_FALSE(at.intersects(QRect(other->mapTo(&panel, QPoint(0, 0)), other->size())));
    }
  }
  // Each field has its name on its left.
  QStringList names;
  for (QWidget* child : frm->picPLMenu()(141).findChildren<QWidget*>()) {
    if (auto* label = dynamic_cast<controls::Label*>(child)) names << label->Caption();
  }
  for (const char* name : {"Title:", "Artist:", "Year:", "Album:", "Comment:", "Track:", "Genre:"})
    EXPECT_TRUE(names.contains(name)) << name;
}

// Until a song is loaded every field shows its own name and takes nothing;
// a load opens the fields, but never the Comment box, which holds the song
// ID tag that a save writes back.
TEST_F(TagEditorTest, FieldsShowTheirNamesUntilALoadAndTheCommentNeverOpens) {
  const std::pair<int, const char*> fields[] = {{0, "Title"}, {1, "Artist"}, {2, "Year"},   {3, "Album"},
                                                {4, "Comment"}, {6, "Track"}, {7, "Path"}};
  for (const auto& [box, text] : fields) {
    EXPECT_EQ(frm->txtMP3Info()(box).Text(), text);
    EXPECT_FALSE(frm->txtMP3Info()(box).isEnabled()) << text;
    // Black on white, the path white on black, on the dark face.
    EXPECT_EQ(frm->txtMP3Info()(box).BackColor(), box == 7 ? controls::vbBlack : controls::vbWhite) << text;
    EXPECT_EQ(frm->txtMP3Info()(box).ForeColor(), box == 7 ? controls::vbWhite : controls::vbBlack) << text;
  }
  EXPECT_FALSE(frm->cboGenre->isEnabled());

  Library("comment.mp3");
  Open(1, 43);
  ASSERT_TRUE(Shown(11));
  for (int box : {0, 1, 2, 3, 6, 7}) EXPECT_TRUE(frm->txtMP3Info()(box).isEnabled()) << box;
  EXPECT_TRUE(frm->cboGenre->isEnabled());
  controls::TextBox& comment = frm->txtMP3Info()(4);
  EXPECT_FALSE(comment.isEnabled());
  const QString held = comment.Text();
  QTest::mouseClick(&comment, Qt::LeftButton);
  QTest::keyClicks(&comment, "VLM:1");
  EXPECT_EQ(comment.Text(), held);
}

// Edit MP3 joins its editor to its own button with the first-level
// connector at its designed place; the song-info menu's connector, which
// the Mp3 Info entry shows for the same editor, is not shown with it.
TEST_F(TagEditorTest, EditMp3ShowsItsOwnConnectorAndNotTheSongInfoOne) {
  Library("connector.mp3");
  controls::PictureBox& first = frm->picPLMenu()(10);
  controls::PictureBox& second = frm->picPLMenu()(21);
  Open(1, 43);  // the editor through Song Info > Mp3 Info first
  ASSERT_TRUE(Shown(11));
  ASSERT_TRUE(second.Visible());
  ClickButton(*frm, 1);  // closes it
  ASSERT_FALSE(Shown(11));
  ClickButton(*frm, 1);
  ASSERT_TRUE(Shown(11));
  EXPECT_TRUE(first.Visible());
  EXPECT_EQ(first.Left(), 1095);
  EXPECT_EQ(first.Top(), 5220);
  EXPECT_FALSE(second.Visible());
  // Beside the Edit MP3 button, level with it, and in front of the editor.
  const QRect connector(first.mapTo(frm, QPoint(0, 0)), first.size());
  controls::PictureBox& button = frm->picPLMenu()(1);
  const QRect pressed(button.mapTo(frm, QPoint(0, 0)), button.size());
  EXPECT_LT(connector.top(), pressed.bottom());
  EXPECT_GT(connector.bottom(), pressed.top());
  const QWidgetList siblings = first.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  EXPECT_GT(siblings.indexOf(&first), siblings.indexOf(&frm->picPLMenu()(11))) << "the connector lies on top";
}

}  // namespace
}  // namespace player_test
