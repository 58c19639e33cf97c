/*
 * Gives each test a private temporary root. SetUp points the XDG config and data variables into
 * that root, resets program-wide state, installs the fixture's scripted dialogs and fake clock,
 * and seeds the random generator with a fixed value. TearDown removes those installs and restores
 * the saved environment. File helpers write, read and copy fixtures relative to the root.
 */
#include "support/VelmoraTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"
#include "platform/Random.h"

namespace testing_support {

void VelmoraTest::SetUp() {
  // The assertion stops SetUp before any environment variable or global is changed.
  ASSERT_TRUE(root_.isValid());
  oldConfig_ = qgetenv("XDG_CONFIG_HOME");
  oldData_ = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_CONFIG_HOME", (root_.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (root_.path() + "/data").toUtf8());
  QDir().mkpath(TempFolder());
  platform::setProgramFolder(VELMORA_BUILD_DIR);
  platform::ResetProgramState();
  platform::setDialogs(&dialogs);
  platform::setClock(&clock);
  // A fixed seed makes random choices repeat from one run to the next.
  platform::SeedRandom(12345);
}

void VelmoraTest::TearDown() {
  // The check runs before the dialogs are uninstalled, so any scripted answer left unused fails
  // the test.
  EXPECT_TRUE(dialogs.AllUsed()) << "a scripted answer was never asked for";
  platform::setDialogs(nullptr);
  platform::setClock(nullptr);
  platform::setProgramFolder({});
  qputenv("XDG_CONFIG_HOME", oldConfig_);
  qputenv("XDG_DATA_HOME", oldData_);
}

QString VelmoraTest::Fixture(const QString& name) { return QStringLiteral(VELMORA_FIXTURES "/") + name; }

QString VelmoraTest::WriteFile(const QString& path, const QByteArray& bytes) const {
  // A relative path goes under TempFolder. For example, "a/b.txt" becomes <root>/work/a/b.txt, and
  // its parent folders are made first.
  const QString full = QFileInfo(path).isAbsolute() ? path : TempFolder() + path;
  QDir().mkpath(QFileInfo(full).absolutePath());
  QFile f(full);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << full.toStdString();
  f.write(bytes);
  return full;
}

QString VelmoraTest::CopyFixture(const QString& fixture, const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  // QFile::copy does not overwrite an existing file, so any file already at the path is removed
  // first.
  QFile::remove(path);
  EXPECT_TRUE(QFile::copy(Fixture(fixture), path)) << path.toStdString();
  return path;
}

QByteArray VelmoraTest::ReadFile(const QString& path) {
  QFile f(path);
  // A missing or unreadable file reads as empty bytes, just like an empty file.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

}  // namespace testing_support
