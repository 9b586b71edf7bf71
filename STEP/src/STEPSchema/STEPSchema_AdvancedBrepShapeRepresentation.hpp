#pragma once

#include <STEPSchema/STEPSchema_ShapeRepresentation.hpp>

namespace orvek::internal {

//! A shape made of solids whose faces are advanced faces.
struct STEPSchema_AdvancedBrepShapeRepresentation : STEPSchema_ShapeRepresentation
{
    STEPSCHEMA_ENTITY(AdvancedBrepShapeRepresentation, "ADVANCED_BREP_SHAPE_REPRESENTATION", "ABSR",
                      (ShapeRepresentation), ())
};

} // namespace orvek::internal
