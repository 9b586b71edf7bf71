#pragma once

#include <STEPSchema/STEPSchema_DefinitionalRepresentationRelationship.hpp>

namespace orvek::internal {

//! A definitional relationship of representations that share their context.
struct STEPSchema_DefinitionalRepresentationRelationshipWithSameContext
    : STEPSchema_DefinitionalRepresentationRelationship
{
    STEPSCHEMA_ENTITY(DefinitionalRepresentationRelationshipWithSameContext,
                      "DEFINITIONAL_REPRESENTATION_RELATIONSHIP_WITH_SAME_CONTEXT", "DRRWSC",
                      (DefinitionalRepresentationRelationship), ())
};

} // namespace orvek::internal
