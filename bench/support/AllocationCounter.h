#pragma once

#include <cstdint>

// Counts calls of the global operator new in this program, so benchmarks can
// report allocations per frame.
namespace AllocationCounter {
std::uint64_t Count();
}
