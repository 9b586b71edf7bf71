#pragma once

#include <STEPSchema/STEPSchema_Representation.hpp>

namespace orvek::internal {

//! A representation that describes a shape.
struct STEPSchema_ShapeRepresentation : STEPSchema_Representation
{
    STEPSCHEMA_ENTITY(ShapeRepresentation, "SHAPE_REPRESENTATION", "SHPRPR", (Representation), ())
};

} // namespace orvek::internal
