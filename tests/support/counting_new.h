// Counts the allocations of the program whose one file includes this: what a
// test or a benchmark reads to show that a piece of work allocates nothing.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace counting_new {
inline std::atomic<long long> allocations{0};
inline std::atomic<long long> allocatedBytes{0};
}  // namespace counting_new

// The replaced new pairs malloc with free throughout; GCC cannot see that
// across the library's inlined new and delete.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
  counting_new::allocatedBytes += static_cast<long long>(size);
  ++counting_new::allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
