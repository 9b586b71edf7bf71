#pragma once

#include <STEPSchema/STEPSchema_BoundedCurve.hpp>
#include <STEPSchema/STEPSchema_SurfaceCurve.hpp>

namespace orvek::internal {

//! A surface curve of finite length.
struct STEPSchema_BoundedSurfaceCurve : STEPSchema_SurfaceCurve, STEPSchema_BoundedCurve
{
    STEPSCHEMA_ENTITY(BoundedSurfaceCurve, "BOUNDED_SURFACE_CURVE", "BNSRCR", (SurfaceCurve, BoundedCurve), ())
};

} // namespace orvek::internal
