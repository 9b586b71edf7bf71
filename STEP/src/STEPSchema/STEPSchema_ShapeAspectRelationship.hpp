/*
 * Ties one shape aspect to another, with a direction from relating to related;
 * STEPSchema_ShapeAspectDerivingRelationship adds no attributes and differs by its class and
 * keywords.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! Relates two shape aspects.
struct STEPSchema_ShapeAspectRelationship : STEPSchema_BaseEntity
{
    Base_String name;
    std::optional<Base_String> description;
    boost::intrusive_ptr<STEPSchema_ShapeAspect> relating_shape_aspect;
    boost::intrusive_ptr<STEPSchema_ShapeAspect> related_shape_aspect;

    STEPSCHEMA_ENTITY(ShapeAspectRelationship, "SHAPE_ASPECT_RELATIONSHIP", "SHASRL", (),
                      (name, description, relating_shape_aspect, related_shape_aspect))
};

} // namespace orvek::internal
