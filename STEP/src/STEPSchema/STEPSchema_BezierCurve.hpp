#pragma once

#include <STEPSchema/STEPSchema_BSplineCurve.hpp>

namespace orvek::internal {

//! A B-spline curve made of Bezier segments, whose knots are implied.
struct STEPSchema_BezierCurve : STEPSchema_BSplineCurve
{
    STEPSCHEMA_ENTITY(BezierCurve, "BEZIER_CURVE", "BZRCRV", (BSplineCurve), ())
};

} // namespace orvek::internal
