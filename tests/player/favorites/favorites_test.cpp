// The favourites on the real window: the sections list, the section files
// as the chooser's buttons and the list remove command write them, and the
// section shown kept in step with the section selected.
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "player/favorites/AddToFavorites.h"
#include "player/favorites/FavoritesTest.h"
#include "player/panels/PanelSupport.h"

namespace player_test {
namespace {

constexpr int kLibraryPage = 1;
constexpr int kDanceButton = 23, kSlowButton = 24;
constexpr int kRemoveButton = 5;

QByteArray Line(const QString& path, const char* title = "T") {
  return QByteArray("120.0\t") + title + "\tA\t03:00.0\tHouse\t" + path.toUtf8() + "\r\n";
}

class FavoritesSections : public FavoritesTest {
 protected:
  // Selects `path` in the Library, shown, as the song the chooser adds.
  void SelectInLibrary(player::frmPlayer& frm, const QString& path) {
    player::views::ShowPage(frm, kLibraryPage);
    controls::ListView& library = frm.lvwFull();
    library.ListItems.Clear();
    if (path.isEmpty()) return;
    controls::ListItem row = library.ListItems.Add(QStringLiteral("1"));
    row.setSubItems(6, path);
    library.setSelectedItem(row);
  }
  void ShowSection(player::frmPlayer& frm, int row) {
    player::views::ShowPage(frm, kFavoritesPage);
    ClickWith(frm.lvwFavSections(), row, Qt::LeftButton);
  }
  QString Song(const QString& fixture, const QString& as) {
    const QString path = TempFolder() + as;
    QDir().mkpath(TempFolder());
    EXPECT_TRUE(QFile::copy(Fixture(fixture), path)) << fixture.toStdString();
    return path;
  }
};

TEST_F(FavoritesSections, AfterTheStartTheTwelveSectionsAreListedAndGeneralIsShown) {
  WriteSection("General", Line("/m/g.mp3"));
  player::frmPlayer& frm = Active();
  controls::ListView& sections = frm.lvwFavSections();
  EXPECT_EQ(Column(sections, 0), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
  EXPECT_EQ(Column(sections, 1), QStringList({"General", "Dance", "Slow", "Classic Winners", "Dance Floor Savers", "Rock",
                                              "Classic Rock", "Pop", "Country", "Hip-Hop", "Rap", "Latin"}));
  ASSERT_TRUE(sections.SelectedItem());
  EXPECT_EQ(sections.SelectedItem()->Index(), 1);
  EXPECT_EQ(Column(frm.lvwFavSecSongs(0), 6), QStringList{"/m/g.mp3"});
}

// Any button's release loads the section under its exact name, spaces and
// hyphens included; a section without songs shows an empty list.
TEST_F(FavoritesSections, ReleasingAButtonOverASectionLoadsItByItsExactName) {
  WriteSection("Classic Winners", Line("/m/cw.mp3"));
  WriteSection("Hip-Hop", Line("/m/hh.mp3"));
  player::frmPlayer& frm = Active();
  player::views::ShowPage(frm, kFavoritesPage);
  controls::ListView& sections = frm.lvwFavSections();
  ClickWith(sections, 4, Qt::RightButton);
  EXPECT_EQ(Column(frm.lvwFavSecSongs(0), 6), QStringList{"/m/cw.mp3"});
  EXPECT_EQ(frm.lblPlaylistInfo()(1).Caption(), "Count: 1");
  ClickWith(sections, 10, Qt::LeftButton);
  EXPECT_EQ(Column(frm.lvwFavSecSongs(0), 6), QStringList{"/m/hh.mp3"});
  ClickWith(sections, 12, Qt::LeftButton);
  EXPECT_EQ(frm.lvwFavSecSongs(0).ListItems.Count(), 0);
  EXPECT_EQ(frm.lblPlaylistInfo()(1).Caption(), "Count: 0");
  EXPECT_TRUE(Errors().isEmpty()) << Errors().toStdString();
}

// The chooser's button for a section that is not shown: that section's
// file alone is written, the new song first; the list on screen stays.
TEST_F(FavoritesSections, AddingToASectionNotShownWritesOnlyItsFileWithTheSongFirst) {
  const QByteArray dance = Line("/m/old1.mp3") + Line("/m/old2.mp3");
  const QByteArray rock = Line("/m/rock.mp3");
  WriteSection("Dance", dance);
  WriteSection("Rock", rock);
  player::frmPlayer& frm = Active();
  ShowSection(frm, 6);
  ASSERT_EQ(frm.sShownFavSection, "Rock");
  const QString song = Song("sound/deck.mp3", "deck.mp3");
  SelectInLibrary(frm, song);
  ClickButton(frm, kDanceButton);

  const QList<QByteArray> lines = SectionFile("Dance").split('\n');
  ASSERT_EQ(lines.size(), 4);
  const QList<QByteArray> fields = lines[0].split('\t');
  ASSERT_EQ(fields.size(), 6);
  EXPECT_EQ(fields.mid(0, 3), QList<QByteArray>({"0", "Night Drive", "Velmora Test"}));
  EXPECT_TRUE(QString::fromUtf8(fields[3]).contains(QRegularExpression("^\\d\\d:\\d\\d\\.\\d$"))) << fields[3].data();
  EXPECT_EQ(fields[4], "House");
  EXPECT_EQ(fields[5], song.toUtf8() + "\r");
  EXPECT_EQ(SectionFile("Dance").mid(lines[0].size() + 1), dance);
  EXPECT_EQ(SectionFile("Rock"), rock);
  EXPECT_FALSE(QFile::exists(SectionPath("General")));
  EXPECT_EQ(Column(frm.lvwFavSecSongs(0), 6), QStringList{"/m/rock.mp3"});

  // Once more: the section holds it already.
  ClickButton(frm, kDanceButton);
  EXPECT_EQ(SectionFile("Dance").count('\n'), 3);
}

// The shown section gets the song at its end, in the list and in its file;
// a song played tonight shows red at once; a path differing only in
// letter case is another song.
TEST_F(FavoritesSections, AddingToTheShownSectionPutsTheSongLast) {
  const QByteArray dance = Line("/m/old1.mp3") + Line("/m/old2.mp3");
  WriteSection("Dance", dance);
  player::frmPlayer& frm = Active();
  ShowSection(frm, 2);
  const QString song = Song("sound/deck.mp3", "deck.mp3");
  frm.sSongsPlayedTotal.add(song);
  SelectInLibrary(frm, song);
  ClickButton(frm, kDanceButton);

  controls::ListView& shown = frm.lvwFavSecSongs(0);
  ASSERT_EQ(shown.ListItems.Count(), 3);
  EXPECT_EQ(shown.ListItems(3).Text(), "3");
  EXPECT_EQ(shown.ListItems(3).SubItems(6), song);
  EXPECT_EQ(shown.ListItems(3).ForeColor(), controls::vbRed);
  EXPECT_NE(shown.ListItems(1).ForeColor(), controls::vbRed);
  const QByteArray stored = SectionFile("Dance");
  EXPECT_TRUE(stored.startsWith(dance));
  EXPECT_TRUE(stored.endsWith("\t" + song.toUtf8() + "\r\n"));

  ClickButton(frm, kDanceButton);
  EXPECT_EQ(shown.ListItems.Count(), 3);
  EXPECT_EQ(SectionFile("Dance"), stored);

  const QString otherCase = song.left(song.size() - 8) + "DECK.MP3";
  SelectInLibrary(frm, otherCase);
  ClickButton(frm, kDanceButton);
  EXPECT_EQ(shown.ListItems.Count(), 4);
  EXPECT_EQ(shown.ListItems(4).SubItems(6), otherCase);
}

// The row each kind of file gets, by its extension in any letter case.
TEST_F(FavoritesSections, TheRowOfASongFollowsItsKind) {
  struct Case {
    const char* fixture;
    const char* as;
    QStringList fields;  // BPM, Title, Artist, Genre
    const char* time;    // "" for none, "time" for a read length
  };
  const Case cases[] = {
      {"sound/deck.mp3", "LOUD.MP3", {"0", "Night Drive", "Velmora Test", "House"}, "time"},
      {"songs/ffmpeg.ogg", "rouge.Ogg", {"0", "Été Rouge", "Nils Øster", "Trance"}, "N/A"},
      {"sound/tone.wma", "tone.wma", {"", "", "", ""}, ""},
  };
  player::frmPlayer& frm = Active();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.as);
    const QString song = Song(c.fixture, c.as);
    SelectInLibrary(frm, song);
    ClickButton(frm, kSlowButton);
    const QStringList fields = QString::fromUtf8(SectionFile("Slow").split('\n').first()).chopped(1).split('\t');
    ASSERT_EQ(fields.size(), 6);
    EXPECT_EQ((QStringList{fields[0], fields[1], fields[2], fields[4]}), c.fields);
    if (QByteArray(c.time) == "time")
      EXPECT_TRUE(fields[3].contains(QRegularExpression("^\\d\\d:\\d\\d\\.\\d$"))) << fields[3].toStdString();
    else
      EXPECT_EQ(fields[3], c.time);
    EXPECT_EQ(fields[5], song);
  }
}

// A section file that cannot be read (here a link to memory the kernel
// refuses to hand out, as root ignores permissions) is reported and never
// written over by an add, whether the section is the one shown or not;
// once it can be read again, an add keeps its songs.
TEST_F(FavoritesSections, AnUnreadableSectionFileIsNeverWrittenOver) {
  WriteSection("Rock", Line("/m/rock.mp3"));
  for (const char* section : {"Dance", "Slow"})
    ASSERT_TRUE(QFile::link("/proc/self/mem", SectionPath(section))) << section;
  player::frmPlayer& frm = Active();
  const QString song = Song("sound/deck.mp3", "deck.mp3");

  ShowSection(frm, 6);
  SelectInLibrary(frm, song);
  ClickButton(frm, kSlowButton);  // not shown
  EXPECT_TRUE(QFileInfo(SectionPath("Slow")).isSymLink());

  ShowSection(frm, 2);  // shown
  EXPECT_TRUE(Errors().contains("Dance.lst")) << Errors().toStdString();
  EXPECT_EQ(frm.lvwFavSecSongs(0).ListItems.Count(), 0);
  ASSERT_TRUE(QFile::remove(SectionPath("Dance")));
  WriteSection("Dance", Line("/m/dance.mp3"));
  SelectInLibrary(frm, song);
  ClickButton(frm, kDanceButton);
  EXPECT_TRUE(SectionFile("Dance").endsWith(Line("/m/dance.mp3"))) << SectionFile("Dance").data();
  EXPECT_EQ(SectionFile("Rock"), Line("/m/rock.mp3"));
}

TEST_F(FavoritesSections, WithNoSongSelectedTheChooserAddsNothing) {
  player::frmPlayer& frm = Active();
  SelectInLibrary(frm, {});
  ClickButton(frm, kSlowButton);
  EXPECT_FALSE(QFile::exists(SectionPath("Slow")));
}

// A key that moves the selection in the sections list loads the section
// it moved to, so the list remove command stores the rows shown under the
// section they came from.
TEST_F(FavoritesSections, AKeyMovingTheSelectionLoadsThatSection) {
  const QByteArray general = Line("/m/g1.mp3") + Line("/m/g2.mp3");
  WriteSection("General", general);
  WriteSection("Dance", Line("/m/d1.mp3") + Line("/m/d2.mp3") + Line("/m/d3.mp3"));
  player::frmPlayer& frm = Active();
  ShowSection(frm, 1);
  frm.lvwFavSections().SetFocus();  // tabbed there
  Key(Qt::Key_Down);
  EXPECT_EQ(frm.sShownFavSection, "Dance");
  controls::ListView& shown = frm.lvwFavSecSongs(0);
  EXPECT_EQ(Column(shown, 6), QStringList({"/m/d1.mp3", "/m/d2.mp3", "/m/d3.mp3"}));

  shown.setSelectedItem(shown.ListItems(1));
  ClickButton(frm, kRemoveButton);
  EXPECT_EQ(SectionFile("Dance"), Line("/m/d2.mp3") + Line("/m/d3.mp3"));
  EXPECT_EQ(SectionFile("General"), general);
  EXPECT_TRUE(Errors().isEmpty()) << Errors().toStdString();
}

// More songs than a 16-bit counter holds: the song near the end is found,
// so the chooser adds it no second time, and its removal takes that row.
TEST_F(FavoritesSections, ASectionOfThirtyThreeThousandSongsIsSearchedToItsEnd) {
  QByteArray many;
  for (int i = 1; i <= 33000; ++i) many += Line("/m/" + QString::number(i) + ".mp3");
  WriteSection("Dance", many);
  player::frmPlayer& frm = Active();
  ShowSection(frm, 2);
  controls::ListView& shown = frm.lvwFavSecSongs(0);
  ASSERT_EQ(shown.ListItems.Count(), 33000);
  SelectInLibrary(frm, "/m/32990.mp3");
  ClickButton(frm, kDanceButton);
  EXPECT_EQ(shown.ListItems.Count(), 33000);
  EXPECT_EQ(SectionFile("Dance"), many);
  player::favorites::RemoveFromFavorites(frm, "Dance", "/m/32990.mp3");
  ASSERT_EQ(shown.ListItems.Count(), 32999);
  EXPECT_EQ(shown.ListItems(32990).SubItems(6), "/m/32991.mp3");
  EXPECT_EQ(shown.ListItems(32999).Text(), "32999");
}

// No command offers the removal by path yet; it is called as the list
// commands would call it.
TEST_F(FavoritesSections, RemovingASongTakesItsFirstRowAndStoresOnlyAChange) {
  const QByteArray slow = Line("/m/a.mp3") + Line("/m/b.mp3", "first") + Line("/m/c.mp3") + Line("/m/b.mp3", "second");
  WriteSection("Slow", slow);
  WriteSection("General", Line("/m/g1.mp3") + Line("/m/g2.mp3") + Line("/m/g3.mp3"));
  player::frmPlayer& frm = Active();

  player::favorites::RemoveFromFavorites(frm, "Slow", "/m/B.mp3");
  EXPECT_EQ(SectionFile("Slow"), slow);
  player::favorites::RemoveFromFavorites(frm, "Slow", "/m/b.mp3");
  EXPECT_EQ(SectionFile("Slow"), Line("/m/a.mp3") + Line("/m/c.mp3") + Line("/m/b.mp3", "second"));
  player::favorites::RemoveFromFavorites(frm, "Pop", "/m/a.mp3");
  EXPECT_FALSE(QFile::exists(SectionPath("Pop")));
  player::favorites::RemoveFromFavorites(frm, "slow", "/m/a.mp3");  // names are exact
  EXPECT_FALSE(QFile::exists(SectionPath("slow")));

  player::favorites::RemoveFromFavorites(frm, "General", "/m/g2.mp3");
  controls::ListView& shown = frm.lvwFavSecSongs(0);
  EXPECT_EQ(Column(shown, 0), QStringList({"1", "2"}));
  EXPECT_EQ(Column(shown, 6), QStringList({"/m/g1.mp3", "/m/g3.mp3"}));
  EXPECT_EQ(SectionFile("General"), Line("/m/g1.mp3") + Line("/m/g3.mp3"));
}

}  // namespace
}  // namespace player_test
