#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! A symbol for drawing points.
STEPSCHEMA_ENUM(MarkerType, DOT, X, PLUS, ASTERISK, RING, SQUARE, TRIANGLE)

} // namespace orvek::internal
