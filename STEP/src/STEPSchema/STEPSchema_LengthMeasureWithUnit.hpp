#pragma once

#include <STEPSchema/STEPSchema_MeasureWithUnit.hpp>

namespace orvek::internal {

//! A length with its unit.
struct STEPSchema_LengthMeasureWithUnit : STEPSchema_MeasureWithUnit
{
    STEPSCHEMA_ENTITY(LengthMeasureWithUnit, "LENGTH_MEASURE_WITH_UNIT", "LMWU", (MeasureWithUnit), ())
};

} // namespace orvek::internal
