#pragma once

#include <STEPSchema/STEPSchema_TopologicalRepresentationItem.hpp>

namespace orvek::internal {

//! The root of all vertices.
struct STEPSchema_Vertex : STEPSchema_TopologicalRepresentationItem
{
    STEPSCHEMA_ENTITY(Vertex, "VERTEX", "VERTEX", (TopologicalRepresentationItem), ())
};

} // namespace orvek::internal
