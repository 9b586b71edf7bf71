#pragma once

#include <STEPSchema/STEPSchema_Conic.hpp>

namespace orvek::internal {

//! A circle about the origin of its position.
struct STEPSchema_Circle : STEPSchema_Conic
{
    double radius = 0.0;

    STEPSCHEMA_ENTITY(Circle, "CIRCLE", "CIRCLE", (Conic), (radius))
};

} // namespace orvek::internal
