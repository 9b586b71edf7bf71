/*
 * Picks a mutex from a fixed table by the address of the TShape, which copies with another
 * location or orientation have in common.
 */
#include <Algo/Algo_ShapeLock.hpp>

#include <cstdint>

namespace orvek::internal {

Base_SpinMutex& Algo_ShapeLock::MutexOf(const TopoDS_Shape& shape)
{
    constexpr std::size_t kCacheLine = 64;
    constexpr std::size_t kSlots = 509; // A prime spreads equally spaced addresses.
    struct alignas(kCacheLine) Slot
    {
        Base_SpinMutex mutex;
    };
    static Slot slots[kSlots];
    return slots[reinterpret_cast<std::uintptr_t>(shape.TShape().get()) % kSlots].mutex;
}

} // namespace orvek::internal
