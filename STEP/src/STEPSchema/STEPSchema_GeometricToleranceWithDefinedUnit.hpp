#pragma once

#include <STEPSchema/STEPSchema_GeometricTolerance.hpp>
#include <STEPSchema/STEPSchema_LengthOrPlaneAngleMeasureWithUnitSelect.hpp>

namespace orvek::internal {

//! A tolerance that applies per unit of length or angle.
struct STEPSchema_GeometricToleranceWithDefinedUnit : STEPSchema_GeometricTolerance
{
    STEPSchema_LengthOrPlaneAngleMeasureWithUnitSelect unit_size;

    STEPSCHEMA_ENTITY(GeometricToleranceWithDefinedUnit, "GEOMETRIC_TOLERANCE_WITH_DEFINED_UNIT", "GTWDU",
                      (GeometricTolerance), (unit_size))
};

} // namespace orvek::internal
