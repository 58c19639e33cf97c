#include "player/keys/KeyArrivals.h"

#include <QKeyEvent>
#include <algorithm>

namespace modWinHook {
namespace {

// More presses than a hand types ahead of the program: the older ones were
// taken as shortcuts.
constexpr std::size_t kMostWaiting = 16;

}  // namespace

void KeyArrivals::Announced(const QKeyEvent& shortcutOverride, const KeyState& state) {
  if (waiting_.size() == kMostWaiting) waiting_.erase(waiting_.begin());
  waiting_.push_back({shortcutOverride.timestamp(), shortcutOverride.key(), shortcutOverride.modifiers(), state});
}

KeyState KeyArrivals::Found(const QKeyEvent& press, const KeyState& now) {
  const auto same = [&](const Arrival& a) {
    return a.timestamp == press.timestamp() && a.key == press.key() && a.modifiers == press.modifiers();
  };
  const auto it = std::find_if(waiting_.rbegin(), waiting_.rend(), same);
  if (it == waiting_.rend()) return now;
  const KeyState found = it->state;
  waiting_.erase(std::next(it).base());
  return found;
}

}  // namespace modWinHook
