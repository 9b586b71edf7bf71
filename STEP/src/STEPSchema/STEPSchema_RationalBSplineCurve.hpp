#pragma once

#include <STEPSchema/STEPSchema_BSplineCurve.hpp>

namespace orvek::internal {

//! A B-spline curve with a weight for each control point.
struct STEPSchema_RationalBSplineCurve : STEPSchema_BSplineCurve
{
    Base_Vector<double> weights_data;

    STEPSCHEMA_ENTITY(RationalBSplineCurve, "RATIONAL_B_SPLINE_CURVE", "RBSC", (BSplineCurve), (weights_data))
};

} // namespace orvek::internal
