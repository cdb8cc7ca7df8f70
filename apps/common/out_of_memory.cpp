/*
 * Gives GMP allocation functions that throw std::bad_alloc when memory runs out.
 */
#include "apps/common/out_of_memory.h"

#include <gmp.h>

#include <cstdlib>
#include <new>

namespace {

void* allocate(std::size_t size) {
  void* p = std::malloc(size);
  // malloc may return null for size zero, so only a null for a nonzero size means the memory ran
  // out.
  if (p == nullptr && size != 0) throw std::bad_alloc();
  return p;
}

void* reallocate(void* p, std::size_t, std::size_t size) {
  void* q = std::realloc(p, size);
  if (q == nullptr && size != 0) throw std::bad_alloc();
  return q;
}

void release(void* p, std::size_t) { std::free(p); }

}  // namespace

void throw_on_exhausted_number_memory() {
  mp_set_memory_functions(allocate, reallocate, release);
}
