#pragma once

#include <STEPSchema/STEPSchema_RepresentationRelationship.hpp>

namespace orvek::internal {

//! Makes one representation part of the definition of another.
struct STEPSchema_DefinitionalRepresentationRelationship : STEPSchema_RepresentationRelationship
{
    STEPSCHEMA_ENTITY(DefinitionalRepresentationRelationship, "DEFINITIONAL_REPRESENTATION_RELATIONSHIP", "DFRPRL",
                      (RepresentationRelationship), ())
};

} // namespace orvek::internal
