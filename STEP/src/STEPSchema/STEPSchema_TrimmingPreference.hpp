#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! Whether the points or the parameters of a trimmed curve hold where they disagree.
STEPSCHEMA_ENUM(TrimmingPreference, CARTESIAN, PARAMETER, UNSPECIFIED)

} // namespace orvek::internal
