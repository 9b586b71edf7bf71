#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What a surface curve lies on.
struct STEPSchema_PcurveOrSurface : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(Pcurve)
    STEPSCHEMA_SELECT_ENTITY(Surface)
};

} // namespace orvek::internal
