#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A length of zero or more.
struct STEPSchema_NonNegativeLengthMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(NonNegativeLengthMeasureEntity, "NON_NEGATIVE_LENGTH_MEASURE")
};

} // namespace orvek::internal
