#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! How shading is interpolated across a surface.
STEPSCHEMA_ENUM(ShadingSurfaceMethod, CONSTANT_SHADING, COLOUR_SHADING, DOT_SHADING, NORMAL_SHADING)

} // namespace orvek::internal
