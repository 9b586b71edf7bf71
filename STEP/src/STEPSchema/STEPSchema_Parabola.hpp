#pragma once

#include <STEPSchema/STEPSchema_Conic.hpp>

namespace orvek::internal {

//! A parabola with its apex at the origin of its position.
struct STEPSchema_Parabola : STEPSchema_Conic
{
    double focal_dist = 0.0;

    STEPSCHEMA_ENTITY(Parabola, "PARABOLA", "PRBL", (Conic), (focal_dist))
};

} // namespace orvek::internal
