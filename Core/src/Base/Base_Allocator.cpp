#include <Base/Base_Allocator.hpp>

#include <tbb/scalable_allocator.h>

#include <cstdlib>

namespace {

// The sanitizers only watch the runtime's own heap.
#ifdef ORVEK_SANITIZED
constexpr bool kUseRuntimeHeap = true;
#else
constexpr bool kUseRuntimeHeap = false;
#endif

} // namespace

void* orvek_malloc(std::size_t size) noexcept
{
    return kUseRuntimeHeap ? std::malloc(size) : scalable_malloc(size);
}

void orvek_free(void* memory) noexcept
{
    kUseRuntimeHeap ? std::free(memory) : scalable_free(memory);
}
