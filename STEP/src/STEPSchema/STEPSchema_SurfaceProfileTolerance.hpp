#pragma once

#include <STEPSchema/STEPSchema_GeometricTolerance.hpp>

namespace orvek::internal {

//! Limits how far a surface may depart from its ideal form.
struct STEPSchema_SurfaceProfileTolerance : STEPSchema_GeometricTolerance
{
    STEPSCHEMA_ENTITY(SurfaceProfileTolerance, "SURFACE_PROFILE_TOLERANCE", "SRPRTL", (GeometricTolerance), ())
};

} // namespace orvek::internal
