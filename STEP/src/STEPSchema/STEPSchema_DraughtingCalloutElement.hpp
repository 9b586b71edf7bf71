#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What a callout can be drawn with.
struct STEPSchema_DraughtingCalloutElement : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(AnnotationCurveOccurrence)
    STEPSCHEMA_SELECT_ENTITY(TessellatedAnnotationOccurrence)
};

} // namespace orvek::internal
