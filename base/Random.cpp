/*
 * Draws from one Mersenne Twister, initially seeded with 1; the shift prevents negative results.
 */
#include "base/Random.h"

#include <random>

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator(1);
  return generator;
}

}  // namespace

int32_t NextRandom() { return static_cast<int32_t>(Generator()() >> 1); }

void SeedRandom(uint32_t seed) { Generator().seed(seed); }
