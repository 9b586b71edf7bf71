#pragma once

#include <STEPSchema/STEPSchema_Edge.hpp>

namespace orvek::internal {

//! An edge used forwards or backwards.
struct STEPSchema_OrientedEdge : STEPSchema_Edge
{
    boost::intrusive_ptr<STEPSchema_Edge> edge_element;
    bool orientation = false;

    using DerivedAttributesOf = STEPSchema_Edge;

    STEPSCHEMA_ENTITY(OrientedEdge, "ORIENTED_EDGE", "ORNEDG", (Edge), (edge_element, orientation))
};

} // namespace orvek::internal
