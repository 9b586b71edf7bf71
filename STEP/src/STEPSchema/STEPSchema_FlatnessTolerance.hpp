#pragma once

#include <STEPSchema/STEPSchema_GeometricTolerance.hpp>

namespace orvek::internal {

//! Limits how far a surface may depart from a plane.
struct STEPSchema_FlatnessTolerance : STEPSchema_GeometricTolerance
{
    STEPSCHEMA_ENTITY(FlatnessTolerance, "FLATNESS_TOLERANCE", "FLTTLR", (GeometricTolerance), ())
};

} // namespace orvek::internal
