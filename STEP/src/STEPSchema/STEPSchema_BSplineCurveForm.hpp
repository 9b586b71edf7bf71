#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! The kind of curve that a B-spline represents; for information only.
STEPSCHEMA_ENUM(BSplineCurveForm, POLYLINE_FORM, CIRCULAR_ARC, ELLIPTIC_ARC, PARABOLIC_ARC, HYPERBOLIC_ARC, UNSPECIFIED)

} // namespace orvek::internal
