#include <Base/Base_ProgressScope.hpp>

#include <algorithm>

namespace orvek {
namespace {

constexpr double kDefaultRange = 100.0;

} // namespace

Base_ProgressScope::Base_ProgressScope(const Base_ProgressStatus& status, double weight)
    : myRootStatus(status), myStatus(&*myRootStatus)
{
    if (status.IsObserved())
        Open(status, weight * *status.myBudget / kDefaultRange);
}

void Base_ProgressScope::SetRange(double min, double max)
{
    if (myOwn && max > min)
        myUnit = *myOwn->myBudget / (max - min);
}

void Base_ProgressScope::Open(const Base_ProgressStatus& source, double wanted)
{
    double left = *source.myBudget;
    double taken = 0.0;
    do
        taken = wanted < 0.0 ? left : std::min(wanted, left);
    while (!source.myBudget->compare_exchange_weak(left, left - taken));

    if (taken <= 0.0)
        return;
    myOwn = Base_ProgressStatus(source.myState, std::make_shared<Base_ProgressStatus::Budget>(taken));
    myUnit = taken / kDefaultRange;
}

void Base_ProgressScope::Close()
{
    myOwn->Advance(myOwn->myBudget->exchange(0.0));
}

} // namespace orvek
