#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What a geometric set can hold.
struct STEPSchema_GeometricSetSelect : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(Curve)
    STEPSCHEMA_SELECT_ENTITY(Placement)
    STEPSCHEMA_SELECT_ENTITY(PlanarBox)
    STEPSCHEMA_SELECT_ENTITY(Point)
    STEPSCHEMA_SELECT_ENTITY(Surface)
};

} // namespace orvek::internal
