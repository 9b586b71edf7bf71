/*
 * Wraps a double as a typed value named AREA_MEASURE; the unit is not part of it.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! An area.
struct STEPSchema_AreaMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(AreaMeasureEntity, "AREA_MEASURE")
};

} // namespace orvek::internal
