#pragma once

#include <STEPSchema/STEPSchema_Conic.hpp>

namespace orvek::internal {

//! An ellipse; semi_axis_1 lies along the X axis of its position.
struct STEPSchema_Ellipse : STEPSchema_Conic
{
    double semi_axis_1 = 0.0;
    double semi_axis_2 = 0.0;

    STEPSCHEMA_ENTITY(Ellipse, "ELLIPSE", "ELLPS", (Conic), (semi_axis_1, semi_axis_2))
};

} // namespace orvek::internal
