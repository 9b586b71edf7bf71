#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! A property of a surface's rendering.
struct STEPSchema_RenderingPropertiesSelect : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(SurfaceStyleTransparent)
};

} // namespace orvek::internal
