// The iPod song database reader takes any bytes: a damaged or made-up
// database gives the songs before the damage, never a crash or an endless
// walk; a database read completely has no damage, and the other way round.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "songs/IPodDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const songs::IPodDatabase db =
      songs::ReadIPodDatabase(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (db.complete != db.damage.isEmpty()) std::abort();
  // Every track item takes at least its header's 48 bytes.
  if (db.songs.size() > size / 48 + 1) std::abort();
  return 0;
}
