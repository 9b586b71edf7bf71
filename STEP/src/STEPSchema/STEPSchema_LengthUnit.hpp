#pragma once

#include <STEPSchema/STEPSchema_NamedUnit.hpp>

namespace orvek::internal {

//! A unit of length.
struct STEPSchema_LengthUnit : STEPSchema_NamedUnit
{
    STEPSCHEMA_ENTITY(LengthUnit, "LENGTH_UNIT", "LNGUNT", (NamedUnit), ())
};

} // namespace orvek::internal
