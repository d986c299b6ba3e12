#pragma once
// The program's one random generator. Every random choice (window positions, dialog offsets, tips, random
// figures) draws from it, so that a test can seed it and get the same run every time.
#include <cstdint>

// Yields integers from 0 to 2147483647.
int32_t NextRandom();
void SeedRandom(uint32_t seed);
