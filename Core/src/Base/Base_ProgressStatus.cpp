#include <Base/Base_ProgressStatus.hpp>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace orvek {

struct Base_ProgressStatus::State
{
    std::atomic<bool> canceled = false;
    std::atomic<bool> observed = false;

    std::mutex mutex;
    Observer observer;
    double done = 0.0;
    long reportedPercent = 0;
};

Base_ProgressStatus::Base_ProgressStatus() : myState(std::make_shared<State>()), myBudget(std::make_shared<Budget>(1.0))
{
}

Base_ProgressStatus::Base_ProgressStatus(std::shared_ptr<State> state, std::shared_ptr<Budget> budget)
    : myState(std::move(state)), myBudget(std::move(budget))
{
}

void Base_ProgressStatus::SetObserver(Observer observer)
{
    const std::lock_guard lock(myState->mutex);
    myState->observed = static_cast<bool>(observer);
    myState->observer = std::move(observer);
}

void Base_ProgressStatus::Cancel()
{
    myState->canceled = true;
}

void Base_ProgressStatus::Resume()
{
    myState->canceled = false;
}

bool Base_ProgressStatus::WasCanceled() const
{
    return myState->canceled.load(std::memory_order_relaxed);
}

void Base_ProgressStatus::BeginStage(double from, double to)
{
    const std::lock_guard lock(myState->mutex);
    myState->done = from;
    myState->reportedPercent = std::lround(100 * from);
    *myBudget = to - from;
}

bool Base_ProgressStatus::IsObserved() const
{
    return myState->observed.load(std::memory_order_relaxed);
}

void Base_ProgressStatus::Advance(double fraction) const
{
    const std::lock_guard lock(myState->mutex);
    myState->done = std::min(myState->done + fraction, 1.0);
    const long percent = std::lround(100 * myState->done);
    if (percent == myState->reportedPercent || !myState->observer)
        return;

    myState->reportedPercent = percent;
    myState->observer(static_cast<double>(percent) / 100);
}

} // namespace orvek
