#pragma once

#include <STEPSchema/STEPSchema_BSplineSurfaceForm.hpp>
#include <STEPSchema/STEPSchema_BoundedSurface.hpp>
#include <STEPSchema/STEPSchema_Logical.hpp>

namespace orvek::internal {

//! A surface given by two degrees and a net of control points, one row per U index.
struct STEPSchema_BSplineSurface : STEPSchema_BoundedSurface
{
    int u_degree = 0;
    int v_degree = 0;
    Base_Vector<Base_Vector<boost::intrusive_ptr<STEPSchema_CartesianPoint>>> control_points_list;
    STEPSchema_BSplineSurfaceForm surface_form{};
    STEPSchema_Logical u_closed{};
    STEPSchema_Logical v_closed{};
    STEPSchema_Logical self_intersect{};

    STEPSCHEMA_ENTITY(BSplineSurface, "B_SPLINE_SURFACE", "BSPSR", (BoundedSurface),
                      (u_degree, v_degree, control_points_list, surface_form, u_closed, v_closed, self_intersect))
};

} // namespace orvek::internal
