#pragma once

#include <STEPSchema/STEPSchema_MeasureWithUnit.hpp>

namespace orvek::internal {

//! The accuracy of values, such as the distance below which points coincide.
struct STEPSchema_UncertaintyMeasureWithUnit : STEPSchema_MeasureWithUnit
{
    Base_String name;
    std::optional<Base_String> description;

    STEPSCHEMA_ENTITY(UncertaintyMeasureWithUnit, "UNCERTAINTY_MEASURE_WITH_UNIT", "UMWU", (MeasureWithUnit),
                      (name, description))
};

} // namespace orvek::internal
