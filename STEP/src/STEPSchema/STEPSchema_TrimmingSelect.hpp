#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! One end of a trimmed curve, as a point or as a parameter.
struct STEPSchema_TrimmingSelect : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(CartesianPoint)
    STEPSCHEMA_SELECT_VALUE(ParameterValue)
};

} // namespace orvek::internal
