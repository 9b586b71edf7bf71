#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What a representation can give values to.
struct STEPSchema_RepresentedDefinition : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(GeneralProperty)
    STEPSCHEMA_SELECT_ENTITY(PropertyDefinition)
    STEPSCHEMA_SELECT_ENTITY(ShapeAspect)
    STEPSCHEMA_SELECT_ENTITY(ShapeAspectRelationship)
};

} // namespace orvek::internal
