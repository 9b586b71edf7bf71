#pragma once

#include <STEPSchema/STEPSchema_ShapeRepresentation.hpp>

namespace orvek::internal {

//! A shape made of face sets in which more than two faces may share an edge.
struct STEPSchema_NonManifoldSurfaceShapeRepresentation : STEPSchema_ShapeRepresentation
{
    STEPSCHEMA_ENTITY(NonManifoldSurfaceShapeRepresentation, "NON_MANIFOLD_SURFACE_SHAPE_REPRESENTATION", "NMSSR",
                      (ShapeRepresentation), ())
};

} // namespace orvek::internal
