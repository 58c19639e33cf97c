// The tag reading of the song scans on files that are not what their names
// say: a FIFO where a song was must never hold a scan (and with it the
// player, its scanner or the library manager) waiting for a writer.
#include "songs/ScanTags.h"
#include "songs/SongTest.h"
#include "songs/clsMP3.h"
#include "songs/cls_R_OGGInfo.h"
#include "support/FifoWatch.h"

namespace songs_test {
namespace {

using songs::ScanTags;
using songs::SongKind;
using testing_support::FifoWatch;

using ScanTagsTest = SongTest;

TEST_F(ScanTagsTest, AFifoInPlaceOfASongIsReadAsASongWithoutTags) {
  struct Case {
    const char* name;
    SongKind kind;
    ScanTags tags;
  };
  const Case cases[] = {
      {"pipe.mp3", SongKind::Mp3, {"0.0", "pipe", "", "00:01.0", "", std::nullopt}},
      {"pipe.ogg", SongKind::Ogg, {"0.0", "pipe", "", "N/A", "", std::nullopt}},
  };
  for (const Case& c : cases) {
    const QString path = TempFolder() + c.name;
    FifoWatch fifo(path);
    const ScanTags tags = songs::ReadScanTags(path, c.kind);
    EXPECT_FALSE(fifo.Waited()) << c.name << ": the read waited for a writer";
    EXPECT_EQ(std::tie(tags.BPM, tags.Title, tags.Artist, tags.Time, tags.Genre),
              std::tie(c.tags.BPM, c.tags.Title, c.tags.Artist, c.tags.Time, c.tags.Genre))
        << c.name;
  }

  // The readers themselves, and the tag writer, which must not fill a FIFO.
  const QString path = TempFolder() + "pipe.mp3";
  FifoWatch fifo(path);
  songs::clsMP3 mp3;
  mp3.SetFilePath(path);
  EXPECT_EQ(mp3.ReadMP3Info(), 0);
  EXPECT_FALSE(mp3.TagPresent());
  EXPECT_EQ(mp3.ReadHeader(), "-2");
  EXPECT_FALSE(mp3.SetTitle("Title"));
  songs::cls_R_OGGInfo ogg;
  ogg.SetFilePath(path);
  EXPECT_EQ(ogg.ReadOGGInfo(), 0);
  EXPECT_TRUE(ogg.Title().isEmpty());
  EXPECT_FALSE(fifo.Waited());
}

}  // namespace
}  // namespace songs_test
