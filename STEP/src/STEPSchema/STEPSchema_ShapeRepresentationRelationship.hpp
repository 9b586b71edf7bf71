/*
 * Marks a representation relationship as one between shapes; the class and keywords are new, the
 * attributes those of the supertype.
 */
#pragma once

#include <STEPSchema/STEPSchema_RepresentationRelationship.hpp>

namespace orvek::internal {

//! Relates two shape representations.
struct STEPSchema_ShapeRepresentationRelationship : STEPSchema_RepresentationRelationship
{
    STEPSCHEMA_ENTITY(ShapeRepresentationRelationship, "SHAPE_REPRESENTATION_RELATIONSHIP", "SHRPRL",
                      (RepresentationRelationship), ())
};

} // namespace orvek::internal
