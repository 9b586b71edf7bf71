#pragma once

#include <STEPSchema/STEPSchema_BSplineCurveForm.hpp>
#include <STEPSchema/STEPSchema_BoundedCurve.hpp>
#include <STEPSchema/STEPSchema_Logical.hpp>

namespace orvek::internal {

//! A curve given by a degree and control points; subtypes supply the knots and weights.
struct STEPSchema_BSplineCurve : STEPSchema_BoundedCurve
{
    int degree = 0;
    Base_Vector<boost::intrusive_ptr<STEPSchema_CartesianPoint>> control_points_list;
    STEPSchema_BSplineCurveForm curve_form{};
    STEPSchema_Logical closed_curve{};
    STEPSchema_Logical self_intersect{};

    STEPSCHEMA_ENTITY(BSplineCurve, "B_SPLINE_CURVE", "BSPCR", (BoundedCurve),
                      (degree, control_points_list, curve_form, closed_curve, self_intersect))
};

} // namespace orvek::internal
