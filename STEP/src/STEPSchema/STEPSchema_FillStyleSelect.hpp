#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What an area can be filled with.
struct STEPSchema_FillStyleSelect : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(FillAreaStyleColour)
};

} // namespace orvek::internal
