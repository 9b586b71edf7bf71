#pragma once

#include <STEPSchema/STEPSchema_ShapeRepresentation.hpp>

namespace orvek::internal {

//! A shape made of faceted solids.
struct STEPSchema_FacetedBrepShapeRepresentation : STEPSchema_ShapeRepresentation
{
    STEPSCHEMA_ENTITY(FacetedBrepShapeRepresentation, "FACETED_BREP_SHAPE_REPRESENTATION", "FBSR",
                      (ShapeRepresentation), ())
};

} // namespace orvek::internal
