#pragma once

#include <STEPSchema/STEPSchema_Logical.hpp>
#include <STEPSchema/STEPSchema_Surface.hpp>

namespace orvek::internal {

//! A surface at a constant distance from another.
struct STEPSchema_OffsetSurface : STEPSchema_Surface
{
    boost::intrusive_ptr<STEPSchema_Surface> basis_surface;
    double distance = 0.0;
    STEPSchema_Logical self_intersect{};

    STEPSCHEMA_ENTITY(OffsetSurface, "OFFSET_SURFACE", "OFFSRF", (Surface), (basis_surface, distance, self_intersect))
};

} // namespace orvek::internal
