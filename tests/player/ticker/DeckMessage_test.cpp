// A deck's song message, asked for with a click on the deck's info corner:
// the song's tags and its per-song INI, the fallbacks, the ID's cases, the
// critical comments and the stand-by window's copy.
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QMouseEvent>

#include "frame/INI.h"
#include "frame/modVariables.h"
#include "frame/startup/StartupVariables.h"
#include "player/standby/frmStandby.h"
#include "player/support/PlayerFixture.h"
#include "player/ticker/TickerLooks.h"
#include "songs/SongIDLookup.h"
#include "songs/clsMP3.h"

namespace player_test {
namespace {

class DeckMessageTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // The song INI folder is set inside the profile and created before Load runs.
    modVariables::sSongINIPath = Profile(QStringLiteral("config/songs/"));
    QDir().mkpath(modVariables::sSongINIPath);
    QDir().mkpath(TempFolder());
    frm = &Load();
  }

  // A copy of the fixture MP3 with the given tag (no tag for an empty title).
  QString Mp3(const QString& name, const QString& title, const QString& artist, const QString& comment) {
    const QString path = TempFolder() + name;
    // QFile::copy does not overwrite an existing file, so a copy left from an earlier call is
    // removed first.
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(Fixture("sound/deck.mp3"), path));
    // Makes the copy writable for the owner, so the tag can be written even if the copy kept a
    // read-only mode.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    songs::clsMP3 tag;
    tag.SetFilePath(path);
    tag.ReadMP3Info();
    if (title.isEmpty()) {
      tag.RemoveTag();
    } else {
      tag.SetTitle(title);
      tag.SetArtist(artist);
      // The genre is always Rock, which the tests expect to see as "Genre: Rock".
      tag.SetGenre(QStringLiteral("Rock"));
      tag.SetComment(comment);
    }
    return path;
  }
  void Ini(const QString& id, const QString& key, const QString& value) {
    // The song's INI folder must exist before WriteINI puts the key into its SONG INFO section.
    QDir().mkpath(songs::SongINIFolder(id));
    modINIMod::WriteINI(QStringLiteral("SONG INFO"), key, value, songs::SongINIFile(id));
  }
  // The DJ clicks deck `deck`'s info corner; the ticker's text.
  QString Info(int deck, const QString& path) {
    (deck == 1 ? frm->DeckP1 : frm->DeckP2).sFilename = path;
    controls::Label& corner = deck == 1 ? frm->lblPlayer1Info(4) : frm->lblPlayer2Info(10);
    // A press followed by a release is sent straight to the corner label, at local point (1,1).
    // The release carries no held buttons, as in a real click.
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
      QMouseEvent event(type, QPointF(1, 1), corner.mapToGlobal(QPointF(1, 1)), Qt::LeftButton,
                        type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(&corner, &event);
    }
    return frm->lblMessage->Caption();
  }
  static QStringList Lines(const QString& text) { return text.split("\r\n"); }

  player::frmPlayer* frm = nullptr;
};

TEST_F(DeckMessageTest, ASongWithItsIniShowsItsPlayDataAndTheDeckLook) {
  const QString after = Mp3("after.mp3", "Next Song", "Next Artist", "");
  const QString song = Mp3("song.mp3", "Title", "Artist", "VLM:42");
  Ini("42", "NUMPLAYS", "12");
  Ini("42", "LASTPLAY", "12/1/2026 9:00:00 PM");
  Ini("42", "SONGAFTER", after);
  // SONGBEFORE names a file that was never made, so it shows as "N/A". SONGAFTER names a tagged
  // file and shows as "Next Song - Next Artist".
  Ini("42", "SONGBEFORE", TempFolder() + "moved.mp3");
  Ini("42", "LIBDATE", "11/2/2026");
  // "<BR>" becomes a line break, so the comment ends up as two ticker lines: "Great" and "opener".
  Ini("42", "COMMENTS", "Great<BR>opener");
  const QStringList lines = Lines(Info(2, song));
  ASSERT_GE(lines.size(), 8);
  EXPECT_EQ(lines.mid(0, 7), QStringList({"Title - Artist", "Played \" 12 \" Times", "Last play: 12/1/2026 9:00:00 PM",
                                          "Song After: Next Song - Next Artist", "Song Before: N/A", "Genre: Rock",
                                          "Added: 11/2/2026"}));
  EXPECT_EQ(lines.mid(7), QStringList({"Your Comments: Great", "opener"}));
  EXPECT_TRUE(frm->bScrollMessage);
  EXPECT_FALSE(frm->bNoMessage);
  EXPECT_EQ(frm->iScrollTimes, 1);
  EXPECT_EQ(frm->iScrollTimesMax, 2);
  EXPECT_TRUE(player::ticker::ShowsLook(*frm, player::ticker::kDeck2Look));
  // Deck 2 puts the message holder at left 225, and deck 1 (checked below) puts it at 405.
  EXPECT_EQ(frm->picMessHolder().Left(), 225);
  player::standby::frmStandby& sb = player::standby::frmStandby::Instance();
  EXPECT_TRUE(sb.lblMessage->Caption().startsWith("Title - Artist\r\n"));
  EXPECT_TRUE(sb.picMessage->isVisibleTo(sb.picMessageHolder));
  EXPECT_TRUE(sb.picMessageHolder->Picture().List().isEmpty());
  // The critical mark puts the comments above and below.
  Ini("42", "COMMENTCRIT", "True");
  const QString critical = Info(1, song);
  EXPECT_TRUE(critical.startsWith("Your Comments: \r\n\r\nGreat\r\nopener\r\n\r\nTitle - Artist"));
  EXPECT_TRUE(critical.endsWith("Added: 11/2/2026\r\n\r\nYour Comments: \r\n\r\nGreat\r\nopener"));
  EXPECT_TRUE(player::ticker::ShowsLook(*frm, player::ticker::kDeck1Look));
  EXPECT_EQ(frm->picMessHolder().Left(), 405);
  // The match is case-sensitive: "true" is not taken as critical, and then the text has no
  // comments line at all.
  Ini("42", "COMMENTCRIT", "true");
  EXPECT_FALSE(Info(1, song).contains("Your Comments"));
}

// What the comment makes of the song's ID, and what the fallbacks show.
TEST_F(DeckMessageTest, TheIdCasesAndTheFallbacks) {
  Ini("77", "NUMPLAYS", "5");
  struct Case {
    const char* comment;
    const char* plays;
  } cases[] = {{"VLM:77", "5"}, {"77", "5"}, {"vlm:77", "0"}, {"VLM:", "0"}, {"", "0"}, {"VLM:78", "0"}};
  for (const Case& k : cases) {
    const QString song = Mp3("id.mp3", "T", "A", k.comment);
    EXPECT_EQ(Lines(Info(1, song)).value(1), QString("Played \" %1 \" Times").arg(k.plays)) << k.comment;
  }
  // Without a tag, the title comes from the file name without its extension, and the artist is
  // "Unknown Artist".
  const QStringList untagged = Lines(Info(1, Mp3("No Tag Song.mp3", "", "", "")));
  EXPECT_EQ(untagged.value(0), "No Tag Song - Unknown Artist");
  EXPECT_EQ(untagged.value(2), "Last play: N/A");
  EXPECT_EQ(untagged.value(5), "Genre: Unknown Genre");
  EXPECT_EQ(untagged.value(7), "Your Comments: N/A");
  // The extension is matched in either case and shown upper-cased, e.g. "File is WMA.".
  for (const char* wma : {"/m/tone.wma", "/m/tone.WMA"})
    EXPECT_EQ(Info(1, wma), "File is " + QString(wma).right(3).toUpper() + ".\r\n\r\nNo song information is available!");
}

}  // namespace
}  // namespace player_test
