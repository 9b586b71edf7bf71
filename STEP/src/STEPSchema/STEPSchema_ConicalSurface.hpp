#pragma once

#include <STEPSchema/STEPSchema_ElementarySurface.hpp>

namespace orvek::internal {

//! A cone; radius is measured in the XY plane of its position.
struct STEPSchema_ConicalSurface : STEPSchema_ElementarySurface
{
    double radius = 0.0;
    double semi_angle = 0.0;

    STEPSCHEMA_ENTITY(ConicalSurface, "CONICAL_SURFACE", "CNCSRF", (ElementarySurface), (radius, semi_angle))
};

} // namespace orvek::internal
