#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! How smoothly a segment of a composite curve joins the next.
STEPSCHEMA_ENUM(TransitionCode, DISCONTINUOUS, CONTINUOUS, CONT_SAME_GRADIENT, CONT_SAME_GRADIENT_SAME_CURVATURE)

} // namespace orvek::internal
