#pragma once

#include <STEPSchema/STEPSchema_MeasureWithUnit.hpp>

namespace orvek::internal {

//! A mass with its unit.
struct STEPSchema_MassMeasureWithUnit : STEPSchema_MeasureWithUnit
{
    STEPSCHEMA_ENTITY(MassMeasureWithUnit, "MASS_MEASURE_WITH_UNIT", "MMWU", (MeasureWithUnit), ())
};

} // namespace orvek::internal
