#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! The exact geometry for which a tessellated edge stands.
struct STEPSchema_EdgeOrCurve : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(Curve)
    STEPSCHEMA_SELECT_ENTITY(Edge)
};

} // namespace orvek::internal
