#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A plane angle.
struct STEPSchema_PlaneAngleMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(PlaneAngleMeasureEntity, "PLANE_ANGLE_MEASURE")
};

} // namespace orvek::internal
