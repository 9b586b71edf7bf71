#pragma once

#include <STEPSchema/STEPSchema_FoundedItem.hpp>
#include <STEPSchema/STEPSchema_SurfaceSide.hpp>
#include <STEPSchema/STEPSchema_SurfaceSideStyleSelect.hpp>

namespace orvek::internal {

//! Applies a side style to one or both sides of a surface.
struct STEPSchema_SurfaceStyleUsage : STEPSchema_FoundedItem
{
    STEPSchema_SurfaceSide side{};
    STEPSchema_SurfaceSideStyleSelect style;

    STEPSCHEMA_ENTITY(SurfaceStyleUsage, "SURFACE_STYLE_USAGE", "SRSTUS", (FoundedItem), (side, style))
};

} // namespace orvek::internal
