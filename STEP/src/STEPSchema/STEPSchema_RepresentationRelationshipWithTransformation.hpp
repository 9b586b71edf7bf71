#pragma once

#include <STEPSchema/STEPSchema_RepresentationRelationship.hpp>
#include <STEPSchema/STEPSchema_Transformation.hpp>

namespace orvek::internal {

//! Relates two representations and places the first in the second.
struct STEPSchema_RepresentationRelationshipWithTransformation : STEPSchema_RepresentationRelationship
{
    STEPSchema_Transformation transformation_operator;

    STEPSCHEMA_ENTITY(RepresentationRelationshipWithTransformation, "REPRESENTATION_RELATIONSHIP_WITH_TRANSFORMATION",
                      "RRWT", (RepresentationRelationship), (transformation_operator))
};

} // namespace orvek::internal
