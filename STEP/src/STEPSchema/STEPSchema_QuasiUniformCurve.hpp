#pragma once

#include <STEPSchema/STEPSchema_BSplineCurve.hpp>

namespace orvek::internal {

//! A B-spline curve with evenly spaced knots and clamped ends.
struct STEPSchema_QuasiUniformCurve : STEPSchema_BSplineCurve
{
    STEPSCHEMA_ENTITY(QuasiUniformCurve, "QUASI_UNIFORM_CURVE", "QSUNCR", (BSplineCurve), ())
};

} // namespace orvek::internal
