#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! The root of all surfaces.
struct STEPSchema_Surface : STEPSchema_GeometricRepresentationItem
{
    STEPSCHEMA_ENTITY(Surface, "SURFACE", "SRFC", (GeometricRepresentationItem), ())
};

} // namespace orvek::internal
