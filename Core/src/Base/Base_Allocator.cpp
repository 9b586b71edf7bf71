#include <Base/Base_Allocator.hpp>

#include <Base/Base_System.hpp>

#include <tbb/scalable_allocator.h>

#include <cstdlib>

namespace {

using namespace orvek::internal;

// The sanitizers only watch the runtime's own heap.
#ifdef ORVEK_SANITIZED
constexpr bool kUseRuntimeHeap = true;
#else
constexpr bool kUseRuntimeHeap = false;
#endif

//! TBB's scalable allocator over huge pages. A read or a write touches most of its memory just once, and with ordinary
//! pages the page faults take longer than the work. The pool is never destroyed, since static objects use it to the
//! last.
rml::MemoryPool* Pool()
{
    static rml::MemoryPool* const pool = [] {
        const auto take = [](std::intptr_t, std::size_t& size) { return Base_System::MapHugePages(size); };
        const auto giveBack = [](std::intptr_t, void* memory, std::size_t size) {
            Base_System::UnmapPages(memory, size);
            return 0;
        };
        const rml::MemPoolPolicy policy(take, giveBack, Base_System::kHugePageSize);
        rml::MemoryPool* created = nullptr;
        rml::pool_create_v1(0, &policy, &created);
        return created;
    }();
    return pool;
}

} // namespace

void* orvek_malloc(std::size_t size) noexcept
{
    if (kUseRuntimeHeap)
        return std::malloc(size);
    return Pool() ? rml::pool_malloc(Pool(), size) : nullptr;
}

void orvek_free(void* memory) noexcept
{
    if (kUseRuntimeHeap)
        std::free(memory);
    else if (memory)
        rml::pool_free(Pool(), memory);
}
