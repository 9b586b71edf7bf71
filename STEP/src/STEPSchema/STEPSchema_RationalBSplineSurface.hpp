#pragma once

#include <STEPSchema/STEPSchema_BSplineSurface.hpp>

namespace orvek::internal {

//! A B-spline surface with a weight for each control point.
struct STEPSchema_RationalBSplineSurface : STEPSchema_BSplineSurface
{
    Base_Vector<Base_Vector<double>> weights_data;

    STEPSCHEMA_ENTITY(RationalBSplineSurface, "RATIONAL_B_SPLINE_SURFACE", "RBSS", (BSplineSurface), (weights_data))
};

} // namespace orvek::internal
