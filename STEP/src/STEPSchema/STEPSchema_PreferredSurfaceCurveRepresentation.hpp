#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! Which form of a surface curve holds where they disagree.
STEPSCHEMA_ENUM(PreferredSurfaceCurveRepresentation, CURVE_3D, PCURVE_S1, PCURVE_S2)

} // namespace orvek::internal
