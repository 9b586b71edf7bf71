#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A plane angle above zero.
struct STEPSchema_PositivePlaneAngleMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(PositivePlaneAngleMeasureEntity, "POSITIVE_PLANE_ANGLE_MEASURE")
};

} // namespace orvek::internal
