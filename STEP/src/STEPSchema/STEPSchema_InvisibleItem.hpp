#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What can be hidden.
struct STEPSchema_InvisibleItem : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(DraughtingCallout)
    STEPSCHEMA_SELECT_ENTITY(PresentationLayerAssignment)
    STEPSCHEMA_SELECT_ENTITY(Representation)
    STEPSCHEMA_SELECT_ENTITY(StyledItem)
};

} // namespace orvek::internal
