#pragma once

#include <STEPSchema/STEPSchema_ElementarySurface.hpp>

namespace orvek::internal {

//! A sphere about the origin of its position.
struct STEPSchema_SphericalSurface : STEPSchema_ElementarySurface
{
    double radius = 0.0;

    STEPSCHEMA_ENTITY(SphericalSurface, "SPHERICAL_SURFACE", "SPHSRF", (ElementarySurface), (radius))
};

} // namespace orvek::internal
