#pragma once

#include <STEPSchema/STEPSchema_ShapeRepresentation.hpp>

namespace orvek::internal {

//! A shape made of edge-based wireframes.
struct STEPSchema_EdgeBasedWireframeShapeRepresentation : STEPSchema_ShapeRepresentation
{
    STEPSCHEMA_ENTITY(EdgeBasedWireframeShapeRepresentation, "EDGE_BASED_WIREFRAME_SHAPE_REPRESENTATION", "EBWSR",
                      (ShapeRepresentation), ())
};

} // namespace orvek::internal
