// Base fixture of the song tests: a profile with a song INI folder, and
// helpers to copy fixtures and hand-make files.
#pragma once
#include <QDir>
#include <QFile>

#include "frame/startup/StartupVariables.h"
#include "frame/Messages.h"
#include "frame/modVariables.h"
#include "support/VelmoraTest.h"

namespace songs_test {

class SongTest : public testing_support::VelmoraTest {
 protected:
  void SetUp() override {
    VelmoraTest::SetUp();
    modVariables::sBasePath = TempFolder() + "profile/";
    modVariables::sSongINIPath = modVariables::sBasePath + "config/songs/";
    QDir().mkpath(modVariables::sSongINIPath);
  }

  // A copy of fixture songs/`name` in the test's folder, under `as` when given.
  QString Copy(const QString& name, const QString& as = {}) const {
    const QString target = TempFolder() + (as.isEmpty() ? name : as);
    QFile::remove(target);
    EXPECT_TRUE(QFile::copy(Fixture("songs/" + name), target)) << name.toStdString();
    QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
    return target;
  }

  static QStringList Messages() {
    QStringList texts;
    for (const frame::MessageRow& row : frame::PendingMessages()) texts << row.Message;
    return texts;
  }
};

}  // namespace songs_test
