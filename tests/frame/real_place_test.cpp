// Where a path really leads through its links, and whether it lies inside
// a folder: links under a folder may lead anywhere.
#include "frame/RealPlace.h"

#include <QDir>
#include <QFile>

#include "support/VelmoraTest.h"

namespace {

class RealPlaceTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    QDir().mkpath(Root() + "inner");
    QDir().mkpath(TempFolder() + "elsewhere");
    ASSERT_TRUE(QFile::link(TempFolder() + "elsewhere", Root() + "out"));
    ASSERT_TRUE(QFile::link(Root() + "inner", Root() + "in"));
    ASSERT_TRUE(QFile::link(TempFolder() + "nowhere", Root() + "dangling"));
    ASSERT_TRUE(QFile::link(Root() + "circle", Root() + "circle"));
    ASSERT_TRUE(QFile::link(TempFolder(), Root() + "back"));
  }
  QString Root() const { return TempFolder() + "root/"; }
};

TEST_F(RealPlaceTest, APathLiesInsideOnlyWhereItsLinksLeadInside) {
  const std::pair<const char*, bool> cases[] = {
      {"inner/song.mp3", true},           // not made yet
      {"inner/new/deeper/song.mp3", true},
      {"in/song.mp3", true},              // a link that stays inside
      {"out/song.mp3", false},            // a link that leads out
      {"out/new/song.mp3", false},
      {"in/../out/song.mp3", false},      // ".." of a link is its target's parent
      {"dangling/song.mp3", false},       // a link to nowhere
      {"dangling", false},
      {"circle/song.mp3", false},
      {"back/root/inner/song.mp3", false},  // out of the folder and back in
      {"", false},                        // the folder itself
  };
  for (const auto& [relative, inside] : cases)
    EXPECT_EQ(frame::LiesInside(Root() + relative, Root()), inside) << relative;
  EXPECT_FALSE(frame::LiesInside(TempFolder() + "rootX/song.mp3", Root().chopped(1)));
  // A folder that is a link is where the link leads.
  EXPECT_TRUE(frame::LiesInside(Root() + "out/new/song.mp3", Root() + "out"));
}

TEST_F(RealPlaceTest, TheRealPlaceFollowsLinksAndKeepsTheLevelsNotMadeYet) {
  const QString real = QDir(TempFolder()).canonicalPath();
  EXPECT_EQ(frame::RealPlace(Root() + "out/a/b.mp3"), real + "/elsewhere/a/b.mp3");
  EXPECT_EQ(frame::RealPlace(Root() + "in"), real + "/root/inner");
  EXPECT_EQ(frame::RealPlace(Root() + "dangling/a"), std::nullopt);
}

}  // namespace
