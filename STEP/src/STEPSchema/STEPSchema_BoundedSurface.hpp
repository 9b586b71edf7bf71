#pragma once

#include <STEPSchema/STEPSchema_Surface.hpp>

namespace orvek::internal {

//! A surface of finite area.
struct STEPSchema_BoundedSurface : STEPSchema_Surface
{
    STEPSCHEMA_ENTITY(BoundedSurface, "BOUNDED_SURFACE", "BNDSRF", (Surface), ())
};

} // namespace orvek::internal
