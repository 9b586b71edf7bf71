#pragma once

#include <STEPSchema/STEPSchema_SweptSurface.hpp>

namespace orvek::internal {

//! A curve swept along a vector.
struct STEPSchema_SurfaceOfLinearExtrusion : STEPSchema_SweptSurface
{
    boost::intrusive_ptr<STEPSchema_Vector> extrusion_axis;

    STEPSCHEMA_ENTITY(SurfaceOfLinearExtrusion, "SURFACE_OF_LINEAR_EXTRUSION", "SL", (SweptSurface), (extrusion_axis))
};

} // namespace orvek::internal
