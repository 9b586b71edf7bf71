#pragma once

#include <STEPSchema/STEPSchema_Representation.hpp>

namespace orvek::internal {

//! The styled items of a shape.
struct STEPSchema_MechanicalDesignGeometricPresentationRepresentation : STEPSchema_Representation
{
    STEPSCHEMA_ENTITY(MechanicalDesignGeometricPresentationRepresentation,
                      "MECHANICAL_DESIGN_GEOMETRIC_PRESENTATION_REPRESENTATION", "MDGPR", (Representation), ())
};

} // namespace orvek::internal
