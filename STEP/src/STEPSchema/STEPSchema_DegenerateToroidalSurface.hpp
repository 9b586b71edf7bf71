#pragma once

#include <STEPSchema/STEPSchema_ToroidalSurface.hpp>

namespace orvek::internal {

//! The outer or inner part of a torus that intersects itself.
struct STEPSchema_DegenerateToroidalSurface : STEPSchema_ToroidalSurface
{
    bool select_outer = false;

    STEPSCHEMA_ENTITY(DegenerateToroidalSurface, "DEGENERATE_TOROIDAL_SURFACE", "DGTRSR", (ToroidalSurface),
                      (select_outer))
};

} // namespace orvek::internal
