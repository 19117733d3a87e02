#include "AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every heap allocation of the program is counted, so that a frame can show
// it allocates nothing.
namespace {
std::atomic<uint64_t> allocations{0};

// Out of line, so that the compiler does not pair a call of the replaced
// operator new with free itself.
[[gnu::noinline]] void* allocate(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
[[gnu::noinline]] void deallocate(void* p)
{
    std::free(p);
}
}  // namespace

uint64_t vylbench::allocationCount()
{
    return allocations.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size)
{
    // A benchmark that runs out of memory has nothing left to measure.
    if (void* p = allocate(size)) {
        return p;
    }
    std::abort();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new(size, tag);
}
void operator delete(void* p) noexcept
{
    deallocate(p);
}
void operator delete[](void* p) noexcept
{
    deallocate(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    deallocate(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    deallocate(p);
}

