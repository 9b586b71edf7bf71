#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! The kind of surface that a B-spline represents; for information only.
STEPSCHEMA_ENUM(BSplineSurfaceForm, PLANE_SURF, CYLINDRICAL_SURF, CONICAL_SURF, SPHERICAL_SURF, TOROIDAL_SURF,
                SURF_OF_REVOLUTION, RULED_SURF, GENERALISED_CONE, QUADRIC_SURF, SURF_OF_LINEAR_EXTRUSION, UNSPECIFIED)

} // namespace orvek::internal
