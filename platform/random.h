// The random generator the plug-in draws from: PCG32 (64-bit linear
// congruential state, xorshift-high/random-rotate output, O'Neill 2014), the
// same stream on every machine for the same seed. Thread-safe.
#pragma once

#include <cstdint>

namespace platform {

void SeedRandom(std::uint64_t seed);
// Uniform over 0 .. 2^32 - 1.
std::uint32_t RandomNext();

}  // namespace platform
