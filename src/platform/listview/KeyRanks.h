// The rank of each of a column's distinct sort keys: equal keys rank alike,
// and a lower rank sorts first. Rows then sort by small integers rather than
// by comparing their texts again and again.
#pragma once
#include <QString>
#include <vector>

namespace controls {

// For each key of `keys` (its index), its rank among them all.
std::vector<int> RanksOfKeys(const std::vector<QString>& keys);

}  // namespace controls
