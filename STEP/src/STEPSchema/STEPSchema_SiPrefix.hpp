#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! A decimal multiple of an SI unit.
STEPSCHEMA_ENUM(SiPrefix, EXA, PETA, TERA, GIGA, MEGA, KILO, HECTO, DECA, DECI, CENTI, MILLI, MICRO, NANO, PICO, FEMTO,
                ATTO)

} // namespace orvek::internal
