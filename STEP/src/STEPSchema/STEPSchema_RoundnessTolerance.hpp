#pragma once

#include <STEPSchema/STEPSchema_GeometricTolerance.hpp>

namespace orvek::internal {

//! Limits how far each section of a surface may depart from a circle.
struct STEPSchema_RoundnessTolerance : STEPSchema_GeometricTolerance
{
    STEPSCHEMA_ENTITY(RoundnessTolerance, "ROUNDNESS_TOLERANCE", "RNDTLR", (GeometricTolerance), ())
};

} // namespace orvek::internal
