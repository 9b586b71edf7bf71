/*
 * Combines an annotation with a geometric item and an optional list of elements.
 */
#pragma once

#include <STEPSchema/STEPSchema_AnnotationOccurrence.hpp>
#include <STEPSchema/STEPSchema_AnnotationPlaneElement.hpp>
#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! A plane and the annotations that lie in it.
struct STEPSchema_AnnotationPlane : STEPSchema_AnnotationOccurrence, STEPSchema_GeometricRepresentationItem
{
    std::optional<Base_Vector<STEPSchema_AnnotationPlaneElement>> elements;

    // The supertype order matters: a visit follows only the first one up to the root.
    STEPSCHEMA_ENTITY(AnnotationPlane, "ANNOTATION_PLANE", "ANNPLN",
                      (AnnotationOccurrence, GeometricRepresentationItem), (elements))
};

} // namespace orvek::internal
