/*
 * Carries one double as a typed value, by way of its P21Schema_ValueEntity base.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A volume.
struct STEPSchema_VolumeMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(VolumeMeasureEntity, "VOLUME_MEASURE")
};

} // namespace orvek::internal
