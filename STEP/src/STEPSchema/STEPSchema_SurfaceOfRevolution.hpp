#pragma once

#include <STEPSchema/STEPSchema_SweptSurface.hpp>

namespace orvek::internal {

//! A curve turned about an axis.
struct STEPSchema_SurfaceOfRevolution : STEPSchema_SweptSurface
{
    boost::intrusive_ptr<STEPSchema_Axis1Placement> axis_position;

    STEPSCHEMA_ENTITY(SurfaceOfRevolution, "SURFACE_OF_REVOLUTION", "SROFRV", (SweptSurface), (axis_position))
};

} // namespace orvek::internal
