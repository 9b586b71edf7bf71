#include <STEPModelG/STEPModelG_ToleranceGroups.hpp>

namespace orvek::internal {

void STEPModelG_ToleranceGroups::Join(const STEPSchema_GeometricTolerance& relating,
                                      const STEPSchema_GeometricTolerance& related, bool isRelatedPresented)
{
    // A newcomer goes behind a group that exists. Of two newcomers the presented one leads, else the relating one,
    // which is the upper row of a composite frame.
    const bool relatedLeads =
        myFirstGroups.contains(&related) || (isRelatedPresented && !myFirstGroups.contains(&relating));
    const std::size_t first = GroupOf(relatedLeads ? related : relating);
    const std::size_t second = GroupOf(relatedLeads ? relating : related);
    if (first == second)
        return;

    myGroups[first].splice(myGroups[first].end(), myGroups[second]);
    mySuccessors[second] = first;
}

std::size_t STEPModelG_ToleranceGroups::GroupOf(const STEPSchema_GeometricTolerance& tolerance)
{
    const auto [entry, isNew] = myFirstGroups.emplace(&tolerance, myGroups.size());
    if (isNew) {
        mySuccessors.push_back(myGroups.size());
        myGroups.push_back({&tolerance});
    }

    // Skipping every other link on the way keeps the chains of successors short.
    std::size_t group = entry->second;
    while (mySuccessors[group] != group) {
        mySuccessors[group] = mySuccessors[mySuccessors[group]];
        group = mySuccessors[group];
    }
    return group;
}

} // namespace orvek::internal
