#pragma once

#include <STEPSchema/STEPSchema_NamedUnit.hpp>

namespace orvek::internal {

//! A unit of plane angle.
struct STEPSchema_PlaneAngleUnit : STEPSchema_NamedUnit
{
    STEPSCHEMA_ENTITY(PlaneAngleUnit, "PLANE_ANGLE_UNIT", "PLANUN", (NamedUnit), ())
};

} // namespace orvek::internal
