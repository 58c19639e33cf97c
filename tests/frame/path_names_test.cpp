/*
 * Tests the path-name helpers. They cover going up one folder and whole-element folder
 * containment, where ".." and doubled slashes are resolved and case is ignored beyond ASCII
 * letters. They also cover two in-place name cleaners with different character sets, and switching
 * the current folder. The fixture turns error trapping on with the JUSTLOG profile, so a failure
 * shows up in sErrorText.
 */
#include "frame/PathNames.h"

#include <QDir>

#include "frame/ErrorReporter.h"
#include "frame/modVariables.h"
#include "support/VelmoraTest.h"

namespace {

class PathNamesTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    modErrorHandling::bErrorTrapping = true;
    modErrorHandling::sErrorProfile = "JUSTLOG";
  }
};

TEST_F(PathNamesTest, UpOneDirDropsTheLastElement) {
  const std::pair<const char*, const char*> cases[] = {
      {"/music/Pop/song.mp3", "/music/Pop"}, {"/song.mp3", "/"}, {"/music/", "/music"}, {"/", "/"},
  };
  // A trailing slash counts as the last element, so "/music/" gives "/music", while "/" stays "/".
  for (const auto& [path, folder] : cases) EXPECT_EQ(frame::UpOneDir(path), folder) << path;
  EXPECT_TRUE(modVariables::sErrorText.isEmpty());
}

TEST_F(PathNamesTest, UpOneDirOfAPathWithoutASlashIsReported) {
  // A path with no slash gives an empty string and leaves an error text naming the function.
  EXPECT_EQ(frame::UpOneDir("song.mp3"), "");
  EXPECT_TRUE(modVariables::sErrorText.contains("in UpOneDir function."));
}

// What the window tests do not reach: the root, "..", a doubled "/" and
// letters beyond A to Z.
TEST_F(PathNamesTest, IsSameOrInsideComparesWholePaths) {
  const struct {
    const char *path, *folder;
    bool inside;
  } cases[] = {
      {"/x/Music", "/", true},
      {"/x/Music Downloads/../Music/Pop", "/x/Music", true},
      {"/x//Music/", "/x/Music", true},
      {"/x/Music/../Musicals", "/x/Music", false},
      {"/x/\u00c9t\u00e9/a", "/x/\u00e9T\u00c9", true},
      {"/x", "/x/Music", false},
  };
  // "/x/Music/../Musicals" resolves to "/x/Musicals", which is not inside "/x/Music" because only
  // whole elements match.
  for (const auto& c : cases)
    EXPECT_EQ(frame::IsSameOrInside(QString::fromUtf8(c.path), QString::fromUtf8(c.folder)), c.inside)
        << c.path << " in " << c.folder;
}

TEST_F(PathNamesTest, CleanFileNameTable) {
  const std::pair<QString, QString> cases[] = {
      {"AC/DC: Live?", "ACDC Live"},
      {"  Best  Of  ", "Best  Of"},
      {" \\/:*?\"<>| ", ""},
      {"Tab\there\nnew\x7f", "Tabherenew"},
      {"..", ""},
      {" . ", ""},
      {"../..", ""},
      {"Vol. 2...", "Vol. 2..."},
      {"\tLead", "Lead"},
  };
  // CleanFileName changes its argument and returns the same text. It drops the characters
  // \/:*?"<>| and control characters, and trims the outer blanks. A name left with only dots
  // becomes empty, but inner and trailing dots stay, as in "Vol. 2...".
  for (const auto& [in, out] : cases) {
    QString name = in;
    EXPECT_EQ(modAutoSizeListView::CleanFileName(name), out) << in.toStdString();
    EXPECT_EQ(name, out);
  }
}

// Unlike CleanFileName, this keeps the outer spaces. It also removes '&' and brackets, keeping
// only letters, spaces, '-', '_' and '.'.
TEST_F(PathNamesTest, ValidateForFilenameRemovesPunctuationAndTrimsNothing) {
  QString text = "Rock & Roll (Live)";
  EXPECT_EQ(frame::ValidateForFilename(text), "Rock  Roll Live");
  EXPECT_EQ(text, "Rock  Roll Live");
  QString all = " a';:\",<>?/[]{}\\|+=)(*&^%$#@!~`b-_. ";
  EXPECT_EQ(frame::ValidateForFilename(all), " ab-_. ");
}

TEST_F(PathNamesTest, ValidateDriveChangesTheCurrentFolder) {
  const QString before = QDir::currentPath();
  EXPECT_FALSE(frame::Validate_Drive(TempFolder() + "missing"));
  EXPECT_EQ(QDir::currentPath(), before);
  EXPECT_TRUE(frame::Validate_Drive(TempFolder()));
  // Compared through canonicalPath, since the current path is reported with links resolved. The
  // folder is restored afterwards so later tests start where they expect.
  EXPECT_EQ(QDir::currentPath() + "/", QDir(TempFolder()).canonicalPath() + "/");
  QDir::setCurrent(before);
}

}  // namespace
