#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! The content of a compound representation item.
struct STEPSchema_CompoundItemDefinition : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_VALUE(ListRepresentationItem)
    STEPSCHEMA_SELECT_VALUE(SetRepresentationItem)
};

} // namespace orvek::internal
