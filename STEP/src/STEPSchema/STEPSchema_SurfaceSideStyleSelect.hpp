#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! The style of a side of a surface.
struct STEPSchema_SurfaceSideStyleSelect : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(SurfaceSideStyle)
};

} // namespace orvek::internal
