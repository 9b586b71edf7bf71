#pragma once

#include <STEPSchema/STEPSchema_ShapeRepresentation.hpp>

namespace orvek::internal {

//! A shape made of bounded curves without topology.
struct STEPSchema_GeometricallyBoundedWireframeShapeRepresentation : STEPSchema_ShapeRepresentation
{
    STEPSCHEMA_ENTITY(GeometricallyBoundedWireframeShapeRepresentation,
                      "GEOMETRICALLY_BOUNDED_WIREFRAME_SHAPE_REPRESENTATION", "GBWSR", (ShapeRepresentation), ())
};

} // namespace orvek::internal
