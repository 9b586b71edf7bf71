#pragma once

#include <STEPSchema/STEPSchema_Representation.hpp>

namespace orvek::internal {

//! Auxiliary geometry that is no part of the product's shape.
struct STEPSchema_ConstructiveGeometryRepresentation : STEPSchema_Representation
{
    STEPSCHEMA_ENTITY(ConstructiveGeometryRepresentation, "CONSTRUCTIVE_GEOMETRY_REPRESENTATION", "CNGMRP",
                      (Representation), ())
};

} // namespace orvek::internal
