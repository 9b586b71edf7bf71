#pragma once

#include <STEPSchema/STEPSchema_CompositeCurveOnSurface.hpp>

namespace orvek::internal {

//! A closed composite curve that bounds a region of a surface.
struct STEPSchema_BoundaryCurve : STEPSchema_CompositeCurveOnSurface
{
    STEPSCHEMA_ENTITY(BoundaryCurve, "BOUNDARY_CURVE", "BNDCR", (CompositeCurveOnSurface), ())
};

} // namespace orvek::internal
