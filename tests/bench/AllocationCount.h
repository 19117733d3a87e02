#pragma once

#include <cstdint>

// The benchmarks replace the global operator new to count every heap
// allocation of the program, so that a frame can show it allocates nothing.
namespace vylbench {

// Allocations so far; compare two readings around the code measured.
uint64_t allocationCount();

}  // namespace vylbench
