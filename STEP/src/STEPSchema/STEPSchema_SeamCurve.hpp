#pragma once

#include <STEPSchema/STEPSchema_SurfaceCurve.hpp>

namespace orvek::internal {

//! The curve along which a closed surface meets itself; it has two p-curves on that surface.
struct STEPSchema_SeamCurve : STEPSchema_SurfaceCurve
{
    STEPSCHEMA_ENTITY(SeamCurve, "SEAM_CURVE", "SMCRV", (SurfaceCurve), ())
};

} // namespace orvek::internal
