/*
 * Creates files, links, a folder and a FIFO whose names or kinds a song scan must skip, using raw
 * POSIX calls on byte paths. It returns the paths as a log would print them, with each odd byte
 * written as a backslash-x hex escape. The list of created names and the list of logged names are
 * kept in step by hand.
 */
#include "support/UnlistableSongs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace testing_support {
namespace {

// A QString path cannot hold these names: the system's own calls make them.
void MakeFile(const QByteArray& path) {
  // O_TRUNC lets a second run over an existing file succeed. A failed create is recorded as a
  // non-fatal test failure.
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  EXPECT_GE(fd, 0) << path.toStdString();
  if (fd >= 0) ::close(fd);
}

}  // namespace

QStringList MakeUnlistableSongs(const QString& folder) {
  QDir().mkpath(folder);
  // The folder is encoded once, and the raw-byte names are appended to those bytes without ever
  // passing through QString.
  const QByteArray f = QFile::encodeName(folder);
  for (const char* name : {"latin\xe9.mp3", "tab\t.mp3", "cr\r.ogg", "lf\n.wma"}) MakeFile(f + name);
  EXPECT_EQ(::mkdir((f + "dir\xe9").constData(), 0755), 0);
  MakeFile(f + "dir\xe9/inside.mp3");
  EXPECT_EQ(::symlink("/proc/self/mem", (f + "mem.mp3").constData()), 0);
  // The target name is never created, so this link leads nowhere.
  EXPECT_EQ(::symlink((f + "gone.mp3").constData(), (f + "nowhere.mp3").constData()), 0);
  EXPECT_EQ(::mkfifo((f + "pipe.mp3").constData(), 0644), 0);
  QStringList logged;
  for (const char* name : {"latin\\xE9.mp3", "tab\\x09.mp3", "cr\\x0D.ogg", "lf\\x0A.wma", "dir\\xE9", "mem.mp3",
                           "nowhere.mp3", "pipe.mp3"})
    logged << folder + QString::fromLatin1(name);
  return logged;
}

}  // namespace testing_support
