#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! The context to which a style can be limited.
struct STEPSchema_StyleContextSelect : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(ContextDependentShapeRepresentation)
    STEPSCHEMA_SELECT_ENTITY(PresentationLayerAssignment)
    STEPSCHEMA_SELECT_ENTITY(Representation)
    STEPSCHEMA_SELECT_ENTITY(RepresentationItem)
    STEPSCHEMA_SELECT_ENTITY(RepresentationRelationship)
};

} // namespace orvek::internal
