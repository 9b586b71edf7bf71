#pragma once

#include <STEPSchema/STEPSchema_TopologicalRepresentationItem.hpp>

namespace orvek::internal {

//! Edges that hang together.
struct STEPSchema_ConnectedEdgeSet : STEPSchema_TopologicalRepresentationItem
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_Edge>> ces_edges;

    STEPSCHEMA_ENTITY(ConnectedEdgeSet, "CONNECTED_EDGE_SET", "CNEDST", (TopologicalRepresentationItem), (ces_edges))
};

} // namespace orvek::internal
