#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! The side of a surface to which a style applies.
STEPSCHEMA_ENUM(SurfaceSide, POSITIVE, NEGATIVE, BOTH)

} // namespace orvek::internal
