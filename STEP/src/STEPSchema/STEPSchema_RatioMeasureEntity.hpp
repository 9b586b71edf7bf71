#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A ratio of two quantities of one kind.
struct STEPSchema_RatioMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(RatioMeasureEntity, "RATIO_MEASURE")
};

} // namespace orvek::internal
