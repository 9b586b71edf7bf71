#pragma once

#include <STEPSchema/STEPSchema_AnnotationOccurrence.hpp>

namespace orvek::internal {

//! An annotation drawn with curves.
struct STEPSchema_AnnotationCurveOccurrence : STEPSchema_AnnotationOccurrence
{
    STEPSCHEMA_ENTITY(AnnotationCurveOccurrence, "ANNOTATION_CURVE_OCCURRENCE", "ANCROC", (AnnotationOccurrence), ())
};

} // namespace orvek::internal
