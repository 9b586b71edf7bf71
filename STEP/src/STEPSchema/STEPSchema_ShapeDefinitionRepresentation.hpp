#pragma once

#include <STEPSchema/STEPSchema_PropertyDefinitionRepresentation.hpp>

namespace orvek::internal {

//! Gives a product's shape its geometry.
struct STEPSchema_ShapeDefinitionRepresentation : STEPSchema_PropertyDefinitionRepresentation
{
    STEPSCHEMA_ENTITY(ShapeDefinitionRepresentation, "SHAPE_DEFINITION_REPRESENTATION", "SHDFRP",
                      (PropertyDefinitionRepresentation), ())
};

} // namespace orvek::internal
