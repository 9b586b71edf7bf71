#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! Which of the angles between two features a dimension means.
STEPSCHEMA_ENUM(AngleRelator, EQUAL, LARGE, SMALL)

} // namespace orvek::internal
