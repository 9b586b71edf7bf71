#pragma once

#include <STEPSchema/STEPSchema_BSplineSurface.hpp>

namespace orvek::internal {

//! A B-spline surface made of Bezier patches, whose knots are implied.
struct STEPSchema_BezierSurface : STEPSchema_BSplineSurface
{
    STEPSCHEMA_ENTITY(BezierSurface, "BEZIER_SURFACE", "BZRSRF", (BSplineSurface), ())
};

} // namespace orvek::internal
