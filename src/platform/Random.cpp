/*
 * Keeps one 64-bit Mersenne Twister, seeded from the steady clock on first use, for every draw.
 */
#include "platform/Random.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

std::mt19937_64& generator() {
  static std::mt19937_64 g(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return g;
}

}  // namespace

double Rnd() { return std::uniform_real_distribution<double>(0.0, 1.0)(generator()); }

int RandomBetween(int low, int high) {
  // Reversed bounds give low instead of an ill-formed distribution: RandomBetween(5, 2) returns 5.
  if (high < low) return low;
  return std::uniform_int_distribution<int>(low, high)(generator());
}

void SeedRandom(std::uint64_t seed) { generator().seed(seed); }

}  // namespace platform
