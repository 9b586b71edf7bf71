#pragma once

#include <STEPSchema/STEPSchema_Representation.hpp>

namespace orvek::internal {

//! Geometry in a parameter space, such as the curve of a p-curve.
struct STEPSchema_DefinitionalRepresentation : STEPSchema_Representation
{
    STEPSCHEMA_ENTITY(DefinitionalRepresentation, "DEFINITIONAL_REPRESENTATION", "DFNRPR", (Representation), ())
};

} // namespace orvek::internal
