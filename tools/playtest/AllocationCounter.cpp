#include "playtest/AllocationCounter.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <cstring>
#include <new>

namespace gm::playtest {
namespace {

thread_local AllocationCounter* counting = nullptr;

// The graphics driver compiles its shaders with the same operator new.
bool IsInDriver(const void* code) {
    dl_find_object object{};
    if (_dl_find_object(const_cast<void*>(code), &object) != 0) return true;
    const char* library = object.dlfo_link_map->l_name;
    return std::strstr(library, "LLVM") || std::strstr(library, "_dri");
}

}  // namespace

AllocationCounter::AllocationCounter() { counting = this; }

AllocationCounter::~AllocationCounter() { counting = nullptr; }

void AllocationCounter::Note(const void* caller) {
    if (counting && !IsInDriver(caller)) ++counting->count_;
}

}  // namespace gm::playtest

// AddressSanitizer needs its own operator new more than a benchmark needs this one.
#ifndef __SANITIZE_ADDRESS__

void* operator new(size_t size) {
    gm::playtest::AllocationCounter::Note(__builtin_return_address(0));
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t) noexcept { std::free(memory); }

#endif
