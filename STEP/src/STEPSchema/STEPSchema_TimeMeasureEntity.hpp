/*
 * Wraps one double as a typed value, so that a duration can stand as an entity.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A duration.
struct STEPSchema_TimeMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(TimeMeasureEntity, "TIME_MEASURE")
};

} // namespace orvek::internal
