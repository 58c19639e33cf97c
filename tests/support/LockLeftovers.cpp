/*
 * Builds the leftovers a lock test puts at its lock file's name, each a description and a Put
 * function. Every Put first removes whatever is at the path, then makes a file, a folder or a FIFO
 * there. Only the FIFO case returns a FifoWatch, which the test must keep alive while the program
 * under test opens the path, so that a waiting open returns.
 */
#include "support/LockLeftovers.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <filesystem>
#include <gtest/gtest.h>

namespace testing_support {
namespace {

// A free place for the leftover at `path`.
void Clear(const QString& path) {
  std::error_code ec;
  // The error_code overload reports a missing path or a failure instead of throwing, and the code
  // is ignored.
  std::filesystem::remove_all(QFile::encodeName(path).toStdString(), ec);
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) << path.toStdString();
}

// A leftover file holding `bytes`, with the permissions `mode`.
LockLeftover File(const char* what, std::function<QByteArray()> bytes, mode_t mode = 0644) {
  return {what, [bytes, mode](const QString& path) -> std::unique_ptr<FifoWatch> {
            Clear(path);
            Write(path, bytes());
            // The mode is set after the write, so even 0444 lets the content in first.
            EXPECT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
            return nullptr;
          }};
}

// A lock file as Qt's QLockFile writes it, naming the process `pid`.
QByteArray QtLockNaming(pid_t pid) {
  return QByteArray::number(pid) + "\nvelmora-qx\n" + QSysInfo::machineHostName().toUtf8() + "\n";
}

pid_t DeadProcess() {
  const pid_t child = ::fork();
  // The child exits at once and is reaped, so its pid names no live child.
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

QByteArray Garbage() {
  QByteArray bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>(i * 37 % 256);
  return bytes;
}

}  // namespace

std::vector<LockLeftover> LockLeftovers() {
  return {
      File("an empty file", [] { return QByteArray(); }),
      File("garbage", Garbage),
      File("a dead process", [] { return QtLockNaming(DeadProcess()); }),
      File("a running process that is no player", [] { return QtLockNaming(1); }),
      File("a read-only file", [] { return QtLockNaming(DeadProcess()); }, 0444),
      {"a folder",
       [](const QString& path) -> std::unique_ptr<FifoWatch> {
         Clear(path);
         QDir().mkpath(path);
         Write(path + "/inside", "kept");
         return nullptr;
       }},
      {"a FIFO",
       [](const QString& path) {
         Clear(path);
         return std::make_unique<FifoWatch>(path);
       }},
  };
}

}  // namespace testing_support
