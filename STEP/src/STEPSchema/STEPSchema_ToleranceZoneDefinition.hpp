/*
 * Links one tolerance zone to the shape aspects that bound it.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The boundaries of a tolerance zone.
struct STEPSchema_ToleranceZoneDefinition : STEPSchema_BaseEntity
{
    // STEPSchema_ToleranceZone declares no field for its definition, so the link is stored on this
    // side.
    boost::intrusive_ptr<STEPSchema_ToleranceZone> zone;
    Base_Vector<boost::intrusive_ptr<STEPSchema_ShapeAspect>> boundaries;

    STEPSCHEMA_ENTITY(ToleranceZoneDefinition, "TOLERANCE_ZONE_DEFINITION", "TLZNDF", (), (zone, boundaries))
};

} // namespace orvek::internal
