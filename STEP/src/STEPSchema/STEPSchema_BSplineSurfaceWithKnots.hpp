#pragma once

#include <STEPSchema/STEPSchema_BSplineSurface.hpp>
#include <STEPSchema/STEPSchema_KnotType.hpp>

namespace orvek::internal {

//! A B-spline surface with explicit knots.
struct STEPSchema_BSplineSurfaceWithKnots : STEPSchema_BSplineSurface
{
    Base_Vector<int> u_multiplicities;
    Base_Vector<int> v_multiplicities;
    Base_Vector<double> u_knots;
    Base_Vector<double> v_knots;
    STEPSchema_KnotType knot_spec{};

    STEPSCHEMA_ENTITY(BSplineSurfaceWithKnots, "B_SPLINE_SURFACE_WITH_KNOTS", "BSSWK", (BSplineSurface),
                      (u_multiplicities, v_multiplicities, u_knots, v_knots, knot_spec))
};

} // namespace orvek::internal
