#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! One element of the style of a side of a surface.
struct STEPSchema_SurfaceStyleElementSelect : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(SurfaceStyleFillArea)
    STEPSCHEMA_SELECT_ENTITY(SurfaceStyleRendering)
};

} // namespace orvek::internal
