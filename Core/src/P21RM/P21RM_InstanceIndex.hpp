#pragma once

#include <P21Schema/P21Schema_BaseEntity.hpp>

#include <algorithm>

namespace orvek::internal {

//! Finds the entities of a file by their instance numbers.
class P21RM_InstanceIndex
{
public:
    using Instance = std::pair<std::uint64_t, P21Schema_BaseEntity*>;

    //! Takes distinct numbers in ascending order.
    explicit P21RM_InstanceIndex(Base_Vector<Instance> instances)
    {
        // Most files number densely enough for a plain table.
        constexpr std::size_t kSlotsPerInstance = 16;
        if (instances.empty() || instances.back().first / kSlotsPerInstance > instances.size()) {
            mySparse = std::move(instances);
            return;
        }
        myDense.resize(instances.back().first + 1);
        for (const auto& [number, entity] : instances)
            myDense[number] = entity;
    }

    P21Schema_BaseEntity* Find(std::uint64_t number) const
    {
        if (number < myDense.size())
            return myDense[number];
        const auto found = std::partition_point(mySparse.begin(), mySparse.end(),
                                                [&](const Instance& instance) { return instance.first < number; });
        return found != mySparse.end() && found->first == number ? found->second : nullptr;
    }

private:
    Base_Vector<P21Schema_BaseEntity*> myDense;
    Base_Vector<Instance> mySparse;
};

} // namespace orvek::internal
