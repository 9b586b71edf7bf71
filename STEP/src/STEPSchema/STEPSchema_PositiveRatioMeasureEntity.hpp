#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A ratio above zero.
struct STEPSchema_PositiveRatioMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(PositiveRatioMeasureEntity, "POSITIVE_RATIO_MEASURE")
};

} // namespace orvek::internal
