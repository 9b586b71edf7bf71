#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! The shape of the area per which a tolerance applies.
STEPSCHEMA_ENUM(AreaUnitType, CIRCULAR, CYLINDRICAL, RECTANGULAR, SPHERICAL, SQUARE)

} // namespace orvek::internal
