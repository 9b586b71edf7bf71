#pragma once

#include <Base/Base_Export.hpp>

#include <atomic>
#include <cstddef>
#include <functional>
#include <thread>

namespace orvek::internal {

//! Runs body(0) to body(count - 1): on all cores when `parallel` is set and there are at least two, else in order.
//! While it waits, the calling thread takes up only this loop's work, so it may hold a lock that other tasks want.
//! An exception of the body reaches the caller.
ORVEK_CORE_EXPORT void Base_ParallelFor(bool parallel, std::size_t count, const std::function<void(std::size_t)>& body);

//! A one-byte lock for sections of a few instructions.
class Base_SpinMutex
{
public:
    void lock() noexcept
    {
        constexpr int kSpinsBeforeYield = 32;
        for (int spins = 0; myHeld.exchange(true, std::memory_order_acquire);)
            while (myHeld.load(std::memory_order_relaxed))
                if (spins < kSpinsBeforeYield)
                    ++spins;
                else
                    std::this_thread::yield();
    }

    void unlock() noexcept { myHeld.store(false, std::memory_order_release); }

private:
    std::atomic<bool> myHeld = false;
};

} // namespace orvek::internal
