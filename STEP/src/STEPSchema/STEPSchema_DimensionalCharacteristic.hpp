#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! A dimension of either kind.
struct STEPSchema_DimensionalCharacteristic : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(DimensionalLocation)
    STEPSCHEMA_SELECT_ENTITY(DimensionalSize)
};

} // namespace orvek::internal
