#pragma once

#include <STEPSchema/STEPSchema_ElementarySurface.hpp>

namespace orvek::internal {

//! A torus about the Z axis of its position.
struct STEPSchema_ToroidalSurface : STEPSchema_ElementarySurface
{
    double major_radius = 0.0;
    double minor_radius = 0.0;

    STEPSCHEMA_ENTITY(ToroidalSurface, "TOROIDAL_SURFACE", "TRDSRF", (ElementarySurface), (major_radius, minor_radius))
};

} // namespace orvek::internal
