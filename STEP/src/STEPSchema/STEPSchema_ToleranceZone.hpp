#pragma once

#include <STEPSchema/STEPSchema_ShapeAspect.hpp>
#include <STEPSchema/STEPSchema_ToleranceZoneTarget.hpp>

namespace orvek::internal {

//! The region within which a toleranced feature must lie.
struct STEPSchema_ToleranceZone : STEPSchema_ShapeAspect
{
    Base_Vector<STEPSchema_ToleranceZoneTarget> defining_tolerance;
    boost::intrusive_ptr<STEPSchema_ToleranceZoneForm> form;

    STEPSCHEMA_ENTITY(ToleranceZone, "TOLERANCE_ZONE", "TLRZN", (ShapeAspect), (defining_tolerance, form))
};

} // namespace orvek::internal
