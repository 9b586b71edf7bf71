#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! What the items of a representation have in common; subtypes add the space and the units.
struct STEPSchema_RepresentationContext : STEPSchema_BaseEntity
{
    Base_String context_identifier;
    Base_String context_type;

    STEPSCHEMA_ENTITY(RepresentationContext, "REPRESENTATION_CONTEXT", "RPRCNT", (), (context_identifier, context_type))
};

} // namespace orvek::internal
