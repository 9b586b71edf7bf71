#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_MarkerType.hpp>

namespace orvek::internal {

//! The symbol with which a point is drawn.
struct STEPSchema_MarkerTypeEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<STEPSchema_MarkerType>
{
    STEPSCHEMA_TYPED_VALUE(MarkerTypeEntity, "MARKER_TYPE")
};

} // namespace orvek::internal
