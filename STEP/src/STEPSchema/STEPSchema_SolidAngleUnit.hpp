#pragma once

#include <STEPSchema/STEPSchema_NamedUnit.hpp>

namespace orvek::internal {

//! A unit of solid angle.
struct STEPSchema_SolidAngleUnit : STEPSchema_NamedUnit
{
    STEPSCHEMA_ENTITY(SolidAngleUnit, "SOLID_ANGLE_UNIT", "SLANUN", (NamedUnit), ())
};

} // namespace orvek::internal
