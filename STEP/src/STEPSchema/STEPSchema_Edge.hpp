#pragma once

#include <STEPSchema/STEPSchema_TopologicalRepresentationItem.hpp>

namespace orvek::internal {

//! A connection between two vertices.
struct STEPSchema_Edge : STEPSchema_TopologicalRepresentationItem
{
    boost::intrusive_ptr<STEPSchema_Vertex> edge_start;
    boost::intrusive_ptr<STEPSchema_Vertex> edge_end;

    STEPSCHEMA_ENTITY(Edge, "EDGE", "EDGE", (TopologicalRepresentationItem), (edge_start, edge_end))
};

} // namespace orvek::internal
