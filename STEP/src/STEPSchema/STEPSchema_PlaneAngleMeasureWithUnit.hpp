#pragma once

#include <STEPSchema/STEPSchema_MeasureWithUnit.hpp>

namespace orvek::internal {

//! An angle with its unit.
struct STEPSchema_PlaneAngleMeasureWithUnit : STEPSchema_MeasureWithUnit
{
    STEPSCHEMA_ENTITY(PlaneAngleMeasureWithUnit, "PLANE_ANGLE_MEASURE_WITH_UNIT", "PAMWU", (MeasureWithUnit), ())
};

} // namespace orvek::internal
