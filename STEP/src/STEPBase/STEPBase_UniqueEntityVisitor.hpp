#pragma once

#include <Base/Base_Allocator.hpp>
#include <STEPSchema/STEPSchema_BaseEntity.hpp>

#include <unordered_set>

namespace orvek::internal {

//! A mix-in for visitors that handle each entity once, however many paths lead to it.
class STEPBase_UniqueEntityVisitor
{
protected:
    //! True the first time for an entity. An entity and its supertypes are one object, so they count as one.
    bool RecordAsVisited(const STEPSchema_BaseEntity& entity) { return myVisited.insert(&entity).second; }

private:
    using Key = const STEPSchema_BaseEntity*;

    std::unordered_set<Key, std::hash<Key>, std::equal_to<Key>, Base_Allocator<Key>> myVisited;
};

} // namespace orvek::internal
