#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! The EXPRESS type LOGICAL: false, true or unknown.
STEPSCHEMA_ENUM(Logical, F, T, U)

} // namespace orvek::internal
