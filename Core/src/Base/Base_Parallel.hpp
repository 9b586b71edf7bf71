#pragma once

#include <Base/Base_Export.hpp>

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>

#if defined(_MSC_VER)
#include <intrin.h>
#endif

namespace orvek::internal {

//! Runs body(0) to body(count - 1): on all cores when `parallel` is set and there are at least two, else in order.
//! While it waits, the calling thread takes up only this loop's work, so it may hold a lock that other tasks want.
//! An exception of the body reaches the caller.
ORVEK_CORE_EXPORT void Base_ParallelFor(bool parallel, std::size_t count, const std::function<void(std::size_t)>& body);

//! A one-byte lock for sections of a few instructions.
class Base_SpinMutex
{
public:
    //! Between tries it waits 1, 2, 4, 8 and 16 pauses, and from then on gives its time slice away.
    void lock() noexcept
    {
        constexpr int kMostPauses = 16;
        for (int pauses = 1; myHeld.exchange(true, std::memory_order_acquire);) {
            if (pauses > kMostPauses) {
                std::this_thread::yield();
                continue;
            }
            for (int i = 0; i < pauses; ++i)
                Pause();
            pauses *= 2;
        }
    }

    void unlock() noexcept { myHeld.store(false, std::memory_order_release); }

private:
    //! Tells the processor that this is a wait loop, which spares the core that it shares with another thread.
    static void Pause() noexcept
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(_M_X64) || defined(_M_IX86)
        _mm_pause();
#elif defined(__aarch64__)
        asm volatile("yield");
#endif
    }

    std::atomic<bool> myHeld = false;
};

} // namespace orvek::internal
