#pragma once

namespace gm {

// How often this thread has called operator new. Linking Allocations.cpp is what makes a program count.
long AllocationCount();

}  // namespace gm
