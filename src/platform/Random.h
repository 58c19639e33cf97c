// The program's one random generator: seeded once per run, never reseeded
// per draw. Tests seed it for repeatable draws.
#pragma once
#include <cstdint>

namespace platform {

// A number in [0, 1).
double Rnd();
// A whole number in [low, high].
int RandomBetween(int low, int high);
// Seeds the generator (done once at start-up with the time; tests pick the seed).
void SeedRandom(std::uint64_t seed);

}  // namespace platform
