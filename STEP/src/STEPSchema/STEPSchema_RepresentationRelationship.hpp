/*
 * Links two representations, each held in a select; subtypes reuse the link for shapes or add a
 * transformation.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_RepresentationOrRepresentationReference.hpp>

namespace orvek::internal {

//! Relates two representations.
struct STEPSchema_RepresentationRelationship : STEPSchema_BaseEntity
{
    Base_String name;
    std::optional<Base_String> description;
    // The two ends are not interchangeable: a subtype with a transformation places rep_1 in rep_2.
    STEPSchema_RepresentationOrRepresentationReference rep_1;
    STEPSchema_RepresentationOrRepresentationReference rep_2;

    STEPSCHEMA_ENTITY(RepresentationRelationship, "REPRESENTATION_RELATIONSHIP", "RPRRLT", (),
                      (name, description, rep_1, rep_2))
};

} // namespace orvek::internal
