#pragma once

#include <STEPSchema/STEPSchema_ShapeAspectRelationship.hpp>

namespace orvek::internal {

//! Ties a datum target to the feature on which it lies.
struct STEPSchema_FeatureForDatumTargetRelationship : STEPSchema_ShapeAspectRelationship
{
    STEPSCHEMA_ENTITY(FeatureForDatumTargetRelationship, "FEATURE_FOR_DATUM_TARGET_RELATIONSHIP", "FFDTR",
                      (ShapeAspectRelationship), ())
};

} // namespace orvek::internal
