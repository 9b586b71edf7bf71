#pragma once

#include <STEPSchema/STEPSchema_StyledItem.hpp>

namespace orvek::internal {

//! A styled item that is an annotation rather than product geometry.
struct STEPSchema_AnnotationOccurrence : STEPSchema_StyledItem
{
    STEPSCHEMA_ENTITY(AnnotationOccurrence, "ANNOTATION_OCCURRENCE", "ANNOCC", (StyledItem), ())
};

} // namespace orvek::internal
