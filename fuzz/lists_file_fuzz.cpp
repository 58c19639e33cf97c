// The list-file readers take any bytes: a file written by another tool, cut
// short or corrupt, must give rows or nothing, never a crash. Both forms are
// read; what format 2.0 gives must keep its row count when written and read
// again, and a second round must change nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "frame/TextDecoding.h"
#include "lists/PlaylistFile.h"

namespace {
lists::ReadRows ReadBack(const QByteArray& bytes) { return lists::ReadPlaylistV2(frame::DecodeText(bytes)); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QString text = frame::DecodeText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  lists::ReadPlaylistOld(text);
  lists::ReadOldRecords(text, 8);
  lists::JudgeListForm(text);
  const lists::ReadRows rows = lists::ReadPlaylistV2(text);
  const QByteArray once = lists::WritePlaylistV2(ReadBack(lists::WritePlaylistV2(rows.rows)).rows);
  const lists::ReadRows again = ReadBack(once);
  if (again.rows.size() != rows.rows.size()) std::abort();
  if (lists::WritePlaylistV2(again.rows) != once) std::abort();
  return 0;
}
