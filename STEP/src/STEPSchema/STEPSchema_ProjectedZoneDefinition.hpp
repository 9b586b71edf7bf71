/*
 * Adds to a tolerance zone definition where its projection ends and how long it is.
 */
#pragma once

#include <STEPSchema/STEPSchema_ToleranceZoneDefinition.hpp>

namespace orvek::internal {

//! A tolerance zone that extends beyond its feature.
struct STEPSchema_ProjectedZoneDefinition : STEPSchema_ToleranceZoneDefinition
{
    boost::intrusive_ptr<STEPSchema_ShapeAspect> projection_end;
    boost::intrusive_ptr<STEPSchema_LengthMeasureWithUnit> projected_length;

    // The order of the two names is their order in a record, after the inherited attributes.
    STEPSCHEMA_ENTITY(ProjectedZoneDefinition, "PROJECTED_ZONE_DEFINITION", "PRZNDF", (ToleranceZoneDefinition),
                      (projection_end, projected_length))
};

} // namespace orvek::internal
