#pragma once

#include <STEPSchema/STEPSchema_AreaUnitType.hpp>
#include <STEPSchema/STEPSchema_GeometricToleranceWithDefinedUnit.hpp>
#include <STEPSchema/STEPSchema_LengthOrPlaneAngleMeasureWithUnitSelect.hpp>

namespace orvek::internal {

//! A tolerance that applies per unit of area.
struct STEPSchema_GeometricToleranceWithDefinedAreaUnit : STEPSchema_GeometricToleranceWithDefinedUnit
{
    STEPSchema_AreaUnitType area_type{};
    std::optional<STEPSchema_LengthOrPlaneAngleMeasureWithUnitSelect> second_unit_size;

    STEPSCHEMA_ENTITY(GeometricToleranceWithDefinedAreaUnit, "GEOMETRIC_TOLERANCE_WITH_DEFINED_AREA_UNIT", "GTWDAU",
                      (GeometricToleranceWithDefinedUnit), (area_type, second_unit_size))
};

} // namespace orvek::internal
