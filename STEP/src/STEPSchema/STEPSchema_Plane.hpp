#pragma once

#include <STEPSchema/STEPSchema_ElementarySurface.hpp>

namespace orvek::internal {

//! The XY plane of its position.
struct STEPSchema_Plane : STEPSchema_ElementarySurface
{
    STEPSCHEMA_ENTITY(Plane, "PLANE", "PLANE", (ElementarySurface), ())
};

} // namespace orvek::internal
