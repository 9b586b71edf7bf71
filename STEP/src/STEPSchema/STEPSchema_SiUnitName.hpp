#pragma once

#include <STEPSchema/STEPSchema_Enum.hpp>

namespace orvek::internal {

//! The name of an SI unit.
STEPSCHEMA_ENUM(SiUnitName, METRE, GRAM, SECOND, AMPERE, KELVIN, MOLE, CANDELA, RADIAN, STERADIAN, HERTZ, NEWTON,
                PASCAL, JOULE, WATT, COULOMB, VOLT, FARAD, OHM, SIEMENS, WEBER, TESLA, HENRY, DEGREE_CELSIUS, LUMEN,
                LUX, BECQUEREL, GRAY, SIEVERT)

} // namespace orvek::internal
