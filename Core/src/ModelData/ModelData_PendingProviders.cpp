#include <ModelData/ModelData_PendingProviders.hpp>

#include <tbb/task_arena.h>

namespace orvek::internal {

void ModelData_ProviderQueue::Push(std::shared_ptr<const void> provider)
{
    if (!provider)
        return;

    const std::lock_guard lock(myMutex);
    myProviders.push_back(std::move(provider));
    myHasProviders.store(true, std::memory_order_release);
}

void ModelData_ProviderQueue::Drain(const std::function<bool(const void*)>& feed)
{
    const std::lock_guard lock(myMutex);
    if (myIsFeeding)
        return;

    std::size_t spent = 0;
    const auto finish = [&] {
        myProviders.erase(myProviders.begin(), myProviders.begin() + static_cast<std::ptrdiff_t>(spent));
        myIsFeeding = false;
        myHasProviders.store(!myProviders.empty(), std::memory_order_release);
    };

    myIsFeeding = true;
    try {
        // While a provider waits for its own parallel work, this thread must not take up an unrelated task: that
        // task might read this object half fed, or wait for another object whose feeder waits for this one.
        tbb::this_task_arena::isolate([&] {
            while (spent < myProviders.size() && feed(myProviders[spent].get()))
                ++spent;
        });
    } catch (...) {
        ++spent;
        finish();
        throw;
    }
    finish();
}

} // namespace orvek::internal
