#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! A wireframe made of connected edge sets.
struct STEPSchema_EdgeBasedWireframeModel : STEPSchema_GeometricRepresentationItem
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_ConnectedEdgeSet>> ebwm_boundary;

    STEPSCHEMA_ENTITY(EdgeBasedWireframeModel, "EDGE_BASED_WIREFRAME_MODEL", "EBWM", (GeometricRepresentationItem),
                      (ebwm_boundary))
};

} // namespace orvek::internal
