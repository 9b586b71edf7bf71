#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A length above zero.
struct STEPSchema_PositiveLengthMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(PositiveLengthMeasureEntity, "POSITIVE_LENGTH_MEASURE")
};

} // namespace orvek::internal
