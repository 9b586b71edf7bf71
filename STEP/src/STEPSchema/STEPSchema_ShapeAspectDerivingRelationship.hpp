#pragma once

#include <STEPSchema/STEPSchema_ShapeAspectRelationship.hpp>

namespace orvek::internal {

//! Ties a derived shape aspect to one from which it is constructed.
struct STEPSchema_ShapeAspectDerivingRelationship : STEPSchema_ShapeAspectRelationship
{
    STEPSCHEMA_ENTITY(ShapeAspectDerivingRelationship, "SHAPE_ASPECT_DERIVING_RELATIONSHIP", "SADR",
                      (ShapeAspectRelationship), ())
};

} // namespace orvek::internal
