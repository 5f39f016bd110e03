// Asks the processor for memory that will be read soon, without waiting for
// it: a hint, which changes nothing but when the reads are paid for.
#pragma once

#include <cstddef>

#if defined(_MSC_VER) && !defined(__clang__)
#include <xmmintrin.h>
#endif

namespace platform {

// The cache lines of the `bytes` bytes at `at`.
inline void Prefetch(const void* at, std::size_t bytes = 1) {
  const char* p = static_cast<const char*>(at);
  for (std::size_t k = 0; k < bytes; k += 64) {
#if defined(_MSC_VER) && !defined(__clang__)
    _mm_prefetch(p + k, _MM_HINT_T0);
#else
    __builtin_prefetch(p + k);
#endif
  }
}

}  // namespace platform
