#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! The placement of one representation in another.
struct STEPSchema_Transformation : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(ItemDefinedTransformation)
};

} // namespace orvek::internal
