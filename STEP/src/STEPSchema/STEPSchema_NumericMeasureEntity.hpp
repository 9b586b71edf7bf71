#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A number that measures no particular quantity.
struct STEPSchema_NumericMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(NumericMeasureEntity, "NUMERIC_MEASURE")
};

} // namespace orvek::internal
