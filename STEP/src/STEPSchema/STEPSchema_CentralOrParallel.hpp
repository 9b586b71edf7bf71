#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! Whether a camera projects with perspective or without.
STEPSCHEMA_ENUM(CentralOrParallel, CENTRAL, PARALLEL)

} // namespace orvek::internal
