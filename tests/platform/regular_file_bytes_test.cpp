#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "platform/RegularFileBytes.h"
#include "support/VelmoraTest.h"

namespace {

using platform::RegularFileBytes;

class RegularFileBytesTest : public testing_support::VelmoraTest {
 protected:
  // `size` bytes that differ from their neighbours, so a read from the
  // wrong place shows.
  static QByteArray Pattern(qint64 size) {
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    return bytes;
  }
};

// Every read gives what a seek and a read of QFile give: from the held
// first bytes, across their end, from the rest of the file, at and past
// its end.
TEST_F(RegularFileBytesTest, ReadsWhatQFileReads) {
  for (const qint64 size : {qint64(0), qint64(200), qint64(64 * 1024), qint64(150000)}) {
    const QString path = WriteFile("song.mp3", Pattern(size));
    RegularFileBytes file;
    ASSERT_TRUE(file.Open(path)) << size;
    EXPECT_EQ(file.Size(), size);
    QFile plain(path);
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    const std::pair<qint64, qint64> reads[] = {
        {0, 10},         {0, 50002},     {size - 128, 128}, {65530, 20}, {65536, 2},
        {100000, 50002}, {size - 1, 2},  {size, 5},         {size + 9, 2}, {-1, 2},
        {100, 0},
    };
    for (const auto& [offset, length] : reads) {
      const QByteArray expected = offset >= 0 && plain.seek(offset) ? plain.read(length) : QByteArray();
      EXPECT_EQ(file.Read(offset, length), expected) << size << " " << offset << " " << length;
    }
  }
}

TEST_F(RegularFileBytesTest, OpensOnlyARegularFile) {
  RegularFileBytes missing;
  EXPECT_FALSE(missing.Open(TempFolder() + "gone.mp3"));
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_EQ(missing.Read(0, 10), QByteArray());
  QDir().mkpath(TempFolder() + "folder.mp3");
  EXPECT_FALSE(RegularFileBytes().Open(TempFolder() + "folder.mp3"));
  // A FIFO where a song was: refused at once, nobody ever writes to it.
  const QString fifo = TempFolder() + "fifo.mp3";
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  EXPECT_FALSE(RegularFileBytes().Open(fifo));
}

}  // namespace
