#pragma once

#include <STEPSchema/STEPSchema_BSplineCurve.hpp>
#include <STEPSchema/STEPSchema_KnotType.hpp>

namespace orvek::internal {

//! A B-spline curve with explicit knots.
struct STEPSchema_BSplineCurveWithKnots : STEPSchema_BSplineCurve
{
    Base_Vector<int> knot_multiplicities;
    Base_Vector<double> knots;
    STEPSchema_KnotType knot_spec{};

    STEPSCHEMA_ENTITY(BSplineCurveWithKnots, "B_SPLINE_CURVE_WITH_KNOTS", "BSCWK", (BSplineCurve),
                      (knot_multiplicities, knots, knot_spec))
};

} // namespace orvek::internal
