/*
 * Turns the select into an entity with a keyword of its own; reflection sees one attribute, the
 * value, through which the representation is reached.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_RepresentationOrRepresentationReference.hpp>

namespace orvek::internal {

//! A representation written as a typed parameter.
struct STEPSchema_RepresentationOrRepresentationReferenceEntity
    : STEPSchema_BaseEntity,
      P21Schema_ValueEntity<STEPSchema_RepresentationOrRepresentationReference>
{
    STEPSCHEMA_TYPED_VALUE(RepresentationOrRepresentationReferenceEntity, "REPRESENTATION_OR_REPRESENTATION_REFERENCE")
};

} // namespace orvek::internal
