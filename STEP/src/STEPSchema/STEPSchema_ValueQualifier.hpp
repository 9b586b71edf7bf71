#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! A qualifier of a value.
struct STEPSchema_ValueQualifier : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(TypeQualifier)
    STEPSCHEMA_SELECT_ENTITY(ValueFormatTypeQualifier)
};

} // namespace orvek::internal
