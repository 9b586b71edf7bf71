#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A length.
struct STEPSchema_LengthMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(LengthMeasureEntity, "LENGTH_MEASURE")
};

} // namespace orvek::internal
