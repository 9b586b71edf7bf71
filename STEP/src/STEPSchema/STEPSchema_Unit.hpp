#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! A named or a derived unit.
struct STEPSchema_Unit : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(DerivedUnit)
    STEPSCHEMA_SELECT_ENTITY(NamedUnit)
};

} // namespace orvek::internal
