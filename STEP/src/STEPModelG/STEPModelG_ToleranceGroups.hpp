#pragma once

#include <STEPModelG/STEPModelG_StructuredModel.hpp>

#include <list>

namespace orvek::internal {

//! Sorts geometric tolerances into the frames that they are rows of. Each tolerance is in one group only.
class STEPModelG_ToleranceGroups
{
public:
    using Group = std::list<const STEPSchema_GeometricTolerance*>;

    //! Makes a group of a tolerance that is in none yet.
    void Add(const STEPSchema_GeometricTolerance& tolerance) { GroupOf(tolerance); }

    //! Brings the two sides of a GEOMETRIC_TOLERANCE_RELATIONSHIP into one group.
    void Join(const STEPSchema_GeometricTolerance& relating, const STEPSchema_GeometricTolerance& related,
              bool isRelatedPresented);

    //! In the order of their making. One that was joined to another is left empty.
    const Base_Vector<Group>& Groups() const { return myGroups; }

private:
    std::size_t GroupOf(const STEPSchema_GeometricTolerance& tolerance);

    Base_Vector<Group> myGroups;
    //! For each group, the one that it was joined to, or itself.
    Base_Vector<std::size_t> mySuccessors;
    //! Tolerance -> the group that it was first put in.
    STEPModelG_EntityMap<std::size_t> myFirstGroups;
};

} // namespace orvek::internal
