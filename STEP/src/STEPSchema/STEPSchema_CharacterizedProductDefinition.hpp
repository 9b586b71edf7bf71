#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! A product definition or one of its uses.
struct STEPSchema_CharacterizedProductDefinition : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(ProductDefinition)
    STEPSCHEMA_SELECT_ENTITY(ProductDefinitionRelationship)
};

} // namespace orvek::internal
