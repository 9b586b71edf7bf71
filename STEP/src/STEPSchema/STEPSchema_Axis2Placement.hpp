#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! A coordinate system in the plane or in space.
struct STEPSchema_Axis2Placement : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(Axis2Placement2d)
    STEPSCHEMA_SELECT_ENTITY(Axis2Placement3d)
};

} // namespace orvek::internal
