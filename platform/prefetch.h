// Asks the processor for memory that will be read soon, without waiting for
// it: a hint, which changes nothing but when the reads are paid for. An
// address asked for need not be valid.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(_MSC_VER) && !defined(__clang__)
#include <xmmintrin.h>
#endif

namespace platform {

// The cache lines of the addresses from `from` up to `to`.
inline void Prefetch(std::uintptr_t from, std::uintptr_t to) {
  for (std::uintptr_t a = from; a < to; a += 64) {
#if defined(_MSC_VER) && !defined(__clang__)
    _mm_prefetch(reinterpret_cast<const char*>(a), _MM_HINT_T0);
#else
    __builtin_prefetch(reinterpret_cast<const void*>(a));
#endif
  }
}

// The cache lines of the `bytes` bytes at `at`.
inline void Prefetch(const void* at, std::size_t bytes = 1) {
  const auto from = reinterpret_cast<std::uintptr_t>(at);
  Prefetch(from, from + bytes);
}

}  // namespace platform
