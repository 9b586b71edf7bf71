#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! One end of a relationship of product definitions.
struct STEPSchema_ProductDefinitionOrReference : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(ProductDefinition)
};

} // namespace orvek::internal
