/*
 * Dense ranks from a sort of indices: after sorting, the rank rises only where a key is strictly
 * greater than the one before it, so keys {"b", "a", "b"} give ranks {1, 0, 1}.
 */
#include "platform/listview/KeyRanks.h"

#include <algorithm>
#include <numeric>

namespace controls {

std::vector<int> RanksOfKeys(const std::vector<QString>& keys) {
  std::vector<int> byKey(keys.size());
  std::iota(byKey.begin(), byKey.end(), 0);
  const auto key = [&](int k) -> const QString& { return keys[static_cast<size_t>(k)]; };
  std::sort(byKey.begin(), byKey.end(), [&](int a, int b) { return key(a) < key(b); });
  std::vector<int> rankOfKey(keys.size());
  for (size_t k = 0, rank = 0; k < byKey.size(); ++k) {
    if (k > 0 && key(byKey[k - 1]) < key(byKey[k])) ++rank;
    rankOfKey[static_cast<size_t>(byKey[k])] = static_cast<int>(rank);
  }
  return rankOfKey;
}

}  // namespace controls
