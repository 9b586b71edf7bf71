#pragma once

#include <STEPSchema/STEPSchema_MeasureWithUnit.hpp>

namespace orvek::internal {

//! A measure of several subtypes at once.
struct STEPSchema_CombinedMeasureWithUnit : STEPSchema_MeasureWithUnit, P21Schema_CombinedEntity
{
    STEPSCHEMA_COMPLEX_INSTANCE(CombinedMeasureWithUnit, (MeasureWithUnit))
};

} // namespace orvek::internal
