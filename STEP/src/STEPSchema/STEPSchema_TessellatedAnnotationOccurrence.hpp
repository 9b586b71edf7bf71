#pragma once

#include <STEPSchema/STEPSchema_AnnotationOccurrence.hpp>

namespace orvek::internal {

//! An annotation drawn with polylines and triangles.
struct STEPSchema_TessellatedAnnotationOccurrence : STEPSchema_AnnotationOccurrence
{
    STEPSCHEMA_ENTITY(TessellatedAnnotationOccurrence, "TESSELLATED_ANNOTATION_OCCURRENCE", "TSANOC",
                      (AnnotationOccurrence), ())
};

} // namespace orvek::internal
