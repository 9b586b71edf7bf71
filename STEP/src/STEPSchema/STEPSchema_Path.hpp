#pragma once

#include <STEPSchema/STEPSchema_TopologicalRepresentationItem.hpp>

namespace orvek::internal {

//! Oriented edges joined end to end.
struct STEPSchema_Path : virtual STEPSchema_TopologicalRepresentationItem
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_OrientedEdge>> edge_list;

    STEPSCHEMA_ENTITY(Path, "PATH", "PATH", (TopologicalRepresentationItem), (edge_list))
};

} // namespace orvek::internal
