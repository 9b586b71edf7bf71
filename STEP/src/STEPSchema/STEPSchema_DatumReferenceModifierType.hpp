#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! The meaning of the length that a datum modifier carries.
STEPSCHEMA_ENUM(DatumReferenceModifierType, CIRCULAR_OR_CYLINDRICAL, DISTANCE, PROJECTED, SPHERICAL)

} // namespace orvek::internal
