#pragma once

#include <STEPSchema/STEPSchema_SurfaceCurve.hpp>

namespace orvek::internal {

//! The curve in which two surfaces meet.
struct STEPSchema_IntersectionCurve : STEPSchema_SurfaceCurve
{
    STEPSCHEMA_ENTITY(IntersectionCurve, "INTERSECTION_CURVE", "INTCRV", (SurfaceCurve), ())
};

} // namespace orvek::internal
