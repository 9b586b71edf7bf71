#pragma once

#include <STEPSchema/STEPSchema_GeometricTolerance.hpp>

namespace orvek::internal {

//! Limits how far a surface may depart from a cylinder.
struct STEPSchema_CylindricityTolerance : STEPSchema_GeometricTolerance
{
    STEPSCHEMA_ENTITY(CylindricityTolerance, "CYLINDRICITY_TOLERANCE", "CYLTLR", (GeometricTolerance), ())
};

} // namespace orvek::internal
