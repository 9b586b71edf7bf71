#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What a style can be attached to.
struct STEPSchema_StyledItemTarget : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(GeometricRepresentationItem)
    STEPSCHEMA_SELECT_ENTITY(MappedItem)
    STEPSCHEMA_SELECT_VALUE(RepresentationOrRepresentationReference)
    STEPSCHEMA_SELECT_ENTITY(TopologicalRepresentationItem)
};

} // namespace orvek::internal
