#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The angle at which run-out is measured.
struct STEPSchema_RunoutZoneOrientation : STEPSchema_BaseEntity
{
    boost::intrusive_ptr<STEPSchema_PlaneAngleMeasureWithUnit> angle;

    STEPSCHEMA_ENTITY(RunoutZoneOrientation, "RUNOUT_ZONE_ORIENTATION", "RNZNOR", (), (angle))
};

} // namespace orvek::internal
