#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! The deviations of a dimension, as values or as a tolerance class.
struct STEPSchema_ToleranceMethodDefinition : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(LimitsAndFits)
    STEPSCHEMA_SELECT_ENTITY(ToleranceValue)
};

} // namespace orvek::internal
