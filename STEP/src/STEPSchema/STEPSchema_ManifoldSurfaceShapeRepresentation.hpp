#pragma once

#include <STEPSchema/STEPSchema_ShapeRepresentation.hpp>

namespace orvek::internal {

//! A shape made of shells.
struct STEPSchema_ManifoldSurfaceShapeRepresentation : STEPSchema_ShapeRepresentation
{
    STEPSCHEMA_ENTITY(ManifoldSurfaceShapeRepresentation, "MANIFOLD_SURFACE_SHAPE_REPRESENTATION", "MSSR",
                      (ShapeRepresentation), ())
};

} // namespace orvek::internal
