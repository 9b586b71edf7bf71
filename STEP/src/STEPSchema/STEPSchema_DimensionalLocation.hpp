#pragma once

#include <STEPSchema/STEPSchema_ShapeAspectRelationship.hpp>

namespace orvek::internal {

//! The distance between two features.
struct STEPSchema_DimensionalLocation : STEPSchema_ShapeAspectRelationship
{
    STEPSCHEMA_ENTITY(DimensionalLocation, "DIMENSIONAL_LOCATION", "DMNLCT", (ShapeAspectRelationship), ())
};

} // namespace orvek::internal
