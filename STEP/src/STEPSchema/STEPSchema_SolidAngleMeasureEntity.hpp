/*
 * Wraps one double as a typed value, so that a solid angle can stand as an entity.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A solid angle.
struct STEPSchema_SolidAngleMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(SolidAngleMeasureEntity, "SOLID_ANGLE_MEASURE")
};

} // namespace orvek::internal
