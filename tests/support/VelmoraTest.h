// The base fixture of every test: a fresh temporary config folder and data
// (profile root) folder, scripted dialogs, a fake clock, a seeded random
// generator and the program-wide state of a fresh run.
#pragma once
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "support/ScriptedDialogs.h"

namespace testing_support {

class VelmoraTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A folder of the test's own (ends in "/"), removed after the test.
  QString TempFolder() const { return root_.path() + "/work/"; }
  // The committed fixtures folder (ends in "/").
  static QString Fixture(const QString& name = {});
  // Writes `bytes` to `path` (made under TempFolder() when relative); returns the full path.
  QString WriteFile(const QString& path, const QByteArray& bytes) const;
  static QByteArray ReadFile(const QString& path);
  // A copy of the fixture `fixture` ("songs/v11.mp3") at `path`, its folders
  // made and a file already there replaced; returns the path.
  static QString CopyFixture(const QString& fixture, const QString& path);

  ScriptedDialogs dialogs;
  platform::FakeClock clock;

 private:
  QTemporaryDir root_;
  QByteArray oldConfig_, oldData_;
};

}  // namespace testing_support
