#pragma once

#include <STEPSchema/STEPSchema_CompositeCurve.hpp>

namespace orvek::internal {

//! A composite curve whose segments lie on one surface.
struct STEPSchema_CompositeCurveOnSurface : STEPSchema_CompositeCurve
{
    STEPSCHEMA_ENTITY(CompositeCurveOnSurface, "COMPOSITE_CURVE_ON_SURFACE", "CCOS", (CompositeCurve), ())
};

} // namespace orvek::internal
