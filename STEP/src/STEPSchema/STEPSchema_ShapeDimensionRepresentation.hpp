#pragma once

#include <STEPSchema/STEPSchema_ShapeRepresentation.hpp>

namespace orvek::internal {

//! The values of a dimension.
struct STEPSchema_ShapeDimensionRepresentation : STEPSchema_ShapeRepresentation
{
    STEPSCHEMA_ENTITY(ShapeDimensionRepresentation, "SHAPE_DIMENSION_REPRESENTATION", "SHDMRP", (ShapeRepresentation),
                      ())
};

} // namespace orvek::internal
