#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! The name of an external source.
struct STEPSchema_SourceItem : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_VALUE(Identifier)
};

} // namespace orvek::internal
