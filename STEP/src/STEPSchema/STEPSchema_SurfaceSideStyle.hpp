#pragma once

#include <STEPSchema/STEPSchema_FoundedItem.hpp>
#include <STEPSchema/STEPSchema_SurfaceStyleElementSelect.hpp>

namespace orvek::internal {

//! The styles of one side of a surface.
struct STEPSchema_SurfaceSideStyle : STEPSchema_FoundedItem
{
    Base_String name;
    Base_Vector<STEPSchema_SurfaceStyleElementSelect> styles;

    STEPSCHEMA_ENTITY(SurfaceSideStyle, "SURFACE_SIDE_STYLE", "SRSDST", (FoundedItem), (name, styles))
};

} // namespace orvek::internal
