/*
 * Adds no attributes; its virtual base lets a type that joins several virtual branches hold one
 * STEPSchema_RepresentationItem.
 */
#pragma once

#include <STEPSchema/STEPSchema_RepresentationItem.hpp>

namespace orvek::internal {

//! The root of all topology.
struct STEPSchema_TopologicalRepresentationItem : virtual STEPSchema_RepresentationItem
{
    STEPSCHEMA_ENTITY(TopologicalRepresentationItem, "TOPOLOGICAL_REPRESENTATION_ITEM", "TPRPIT", (RepresentationItem),
                      ())
};

} // namespace orvek::internal
