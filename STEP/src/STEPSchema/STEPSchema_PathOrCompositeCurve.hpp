#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! The exact geometry for which a tessellated wire stands.
struct STEPSchema_PathOrCompositeCurve : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(CompositeCurve)
    STEPSCHEMA_SELECT_ENTITY(Path)
};

} // namespace orvek::internal
