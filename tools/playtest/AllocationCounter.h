#pragma once

#include <cstddef>

namespace gm::playtest {

// Counts the game's calls of operator new on this thread, for as long as it lives.
class AllocationCounter {
public:
    AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;
    ~AllocationCounter();

    size_t Count() const { return count_; }
    // For operator new, with the address that it was called from.
    static void Note(const void* caller);

private:
    size_t count_ = 0;
};

}  // namespace gm::playtest
