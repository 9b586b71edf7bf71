#pragma once

#include <STEPSchema/STEPSchema_FoundedItem.hpp>

namespace orvek::internal {

//! Fills a surface with a fill area style.
struct STEPSchema_SurfaceStyleFillArea : STEPSchema_FoundedItem
{
    boost::intrusive_ptr<STEPSchema_FillAreaStyle> fill_area;

    STEPSCHEMA_ENTITY(SurfaceStyleFillArea, "SURFACE_STYLE_FILL_AREA", "SSFA", (FoundedItem), (fill_area))
};

} // namespace orvek::internal
