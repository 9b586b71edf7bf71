#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! How the knots of a B-spline are spaced; for information only.
STEPSCHEMA_ENUM(KnotType, UNIFORM_KNOTS, QUASI_UNIFORM_KNOTS, PIECEWISE_BEZIER_KNOTS, UNSPECIFIED)

} // namespace orvek::internal
