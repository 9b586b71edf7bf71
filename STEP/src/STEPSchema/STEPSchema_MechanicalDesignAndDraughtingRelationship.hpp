#pragma once

#include <STEPSchema/STEPSchema_DefinitionalRepresentationRelationshipWithSameContext.hpp>

namespace orvek::internal {

//! Ties a draughting model to the shape or model that it annotates.
struct STEPSchema_MechanicalDesignAndDraughtingRelationship
    : STEPSchema_DefinitionalRepresentationRelationshipWithSameContext
{
    STEPSCHEMA_ENTITY(MechanicalDesignAndDraughtingRelationship, "MECHANICAL_DESIGN_AND_DRAUGHTING_RELATIONSHIP",
                      "MDADR", (DefinitionalRepresentationRelationshipWithSameContext), ())
};

} // namespace orvek::internal
