#pragma once

#include <STEPSchema/STEPSchema_Conic.hpp>

namespace orvek::internal {

//! One branch of a hyperbola.
struct STEPSchema_Hyperbola : STEPSchema_Conic
{
    double semi_axis = 0.0;
    double semi_imag_axis = 0.0;

    STEPSCHEMA_ENTITY(Hyperbola, "HYPERBOLA", "HYPRBL", (Conic), (semi_axis, semi_imag_axis))
};

} // namespace orvek::internal
