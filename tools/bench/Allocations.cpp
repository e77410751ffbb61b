/*
 * Replaces the global operator new and delete to count allocations per thread, without a lock.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long count = 0;

}  // namespace

long gm::AllocationCount() { return count; }

void* operator new(std::size_t bytes) {
    ++count;
    // malloc may return null for zero bytes, which would look like a failure.
    if (void* memory = std::malloc(bytes ? bytes : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
