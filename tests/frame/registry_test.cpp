/*
 * Checks that registry strings read back exactly as they were written, match their key and value
 * names in any case, and read as empty where nothing was written. It also checks that ShellOpen
 * passes web addresses and local paths to the URL opener, which ShellOpenTest replaces with one
 * that records each URL.
 */
#include "frame/Registry.h"
#include "frame/ShellOpen.h"

#include <QFile>

#include "support/VelmoraTest.h"

using namespace modRegistry;

namespace {

class RegistryTest : public testing_support::VelmoraTest {};

TEST_F(RegistryTest, MissingKeysAndValuesReadAsEmpty) {
  EXPECT_EQ(ReadRegString(HKEY_LOCAL_MACHINE, "Software\\Velmora - QX", "InstallDir"), "");
  WriteRegString(HKEY_LOCAL_MACHINE, "Software\\Velmora - QX", "InstallDir", "/opt/velmora/");
  // Writing one value leaves every other name empty, as well as another key and the same key under
  // another root.
  EXPECT_EQ(ReadRegString(HKEY_LOCAL_MACHINE, "Software\\Velmora - QX", "Other"), "");
  EXPECT_EQ(ReadRegString(HKEY_LOCAL_MACHINE, "Software\\Velmora - 2004", "InstallDir"), "");
  EXPECT_EQ(ReadRegString(HKEY_CURRENT_USER, "Software\\Velmora - QX", "InstallDir"), "");
}

TEST_F(RegistryTest, AWrittenValueReadsBackUnderAnyCase) {
  WriteRegString(HKEY_LOCAL_MACHINE, "Software\\Velmora - 2004", "InstallDir", "/opt/velmora/");
  // The key and the value name here use a different case from the write, and the read still finds
  // the value.
  EXPECT_EQ(ReadRegString(HKEY_LOCAL_MACHINE, "SOFTWARE\\velmora - 2004", "installdir"), "/opt/velmora/");
  // The file keeps the key with the case it was written in.
  EXPECT_TRUE(ReadFile(RegistryFile()).contains("[HKEY_LOCAL_MACHINE\\Software\\Velmora - 2004]"));
}

TEST_F(RegistryTest, ATextWithANulIsStoredUpToIt) {
  WriteRegString(HKEY_LOCAL_MACHINE, "Software\\Test", "", QString("before") + QChar(u'\0') + "after");
  EXPECT_EQ(ReadRegString(HKEY_LOCAL_MACHINE, "Software\\Test", ""), "before");
}

class ShellOpenTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    // Each URL is recorded and the result is accept, so a test can make the open fail by setting
    // accept to false.
    modShellExecute::setUrlOpener([this](const QUrl& url) {
      opened.push_back(url);
      return accept;
    });
  }
  std::vector<QUrl> opened;
  bool accept = true;
};

TEST_F(ShellOpenTest, OpensAddressesAndFiles) {
  // A result above 32 counts as opened, and a local path reaches the opener as a file URL.
  EXPECT_GT(modShellExecute::ShellOpen("https://example.org/donate"), 32);
  EXPECT_GT(modShellExecute::ShellOpen("/music/help.html"), 32);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], QUrl("https://example.org/donate"));
  EXPECT_EQ(opened[1], QUrl::fromLocalFile("/music/help.html"));
}

TEST_F(ShellOpenTest, AnEmptyTargetOpensNothingAndAFailureIsAnErrorCode) {
  // An empty target is refused before the opener is asked, so nothing is recorded.
  EXPECT_LE(modShellExecute::ShellOpen(""), 32);
  EXPECT_TRUE(opened.empty());
  accept = false;
  EXPECT_LE(modShellExecute::ShellOpen("https://example.org"), 32);
}

}  // namespace
