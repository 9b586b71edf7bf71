#pragma once

#include <STEPSchema/STEPSchema_ShapeRepresentation.hpp>

namespace orvek::internal {

//! A shape made of bounded surfaces without topology.
struct STEPSchema_GeometricallyBoundedSurfaceShapeRepresentation : STEPSchema_ShapeRepresentation
{
    STEPSCHEMA_ENTITY(GeometricallyBoundedSurfaceShapeRepresentation,
                      "GEOMETRICALLY_BOUNDED_SURFACE_SHAPE_REPRESENTATION", "GBSSR", (ShapeRepresentation), ())
};

} // namespace orvek::internal
