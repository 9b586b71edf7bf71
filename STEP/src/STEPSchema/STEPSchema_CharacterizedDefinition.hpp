#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What a property can belong to.
struct STEPSchema_CharacterizedDefinition : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(CharacterizedObject)
    STEPSCHEMA_SELECT_VALUE(CharacterizedProductDefinition)
};

} // namespace orvek::internal
