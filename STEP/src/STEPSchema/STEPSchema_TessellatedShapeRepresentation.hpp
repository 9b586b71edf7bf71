#pragma once

#include <STEPSchema/STEPSchema_ShapeRepresentation.hpp>

namespace orvek::internal {

//! A shape made of tessellated items.
struct STEPSchema_TessellatedShapeRepresentation : STEPSchema_ShapeRepresentation
{
    STEPSCHEMA_ENTITY(TessellatedShapeRepresentation, "TESSELLATED_SHAPE_REPRESENTATION", "TSSHRP",
                      (ShapeRepresentation), ())
};

} // namespace orvek::internal
