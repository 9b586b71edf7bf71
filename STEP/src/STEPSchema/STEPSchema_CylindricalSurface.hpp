#pragma once

#include <STEPSchema/STEPSchema_ElementarySurface.hpp>

namespace orvek::internal {

//! A cylinder about the Z axis of its position.
struct STEPSchema_CylindricalSurface : STEPSchema_ElementarySurface
{
    double radius = 0.0;

    STEPSCHEMA_ENTITY(CylindricalSurface, "CYLINDRICAL_SURFACE", "CYLSRF", (ElementarySurface), (radius))
};

} // namespace orvek::internal
