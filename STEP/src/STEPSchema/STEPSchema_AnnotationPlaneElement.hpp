#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What an annotation plane can hold.
struct STEPSchema_AnnotationPlaneElement : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(DraughtingCallout)
    STEPSCHEMA_SELECT_ENTITY(StyledItem)
};

} // namespace orvek::internal
