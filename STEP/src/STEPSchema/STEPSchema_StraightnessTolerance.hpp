#pragma once

#include <STEPSchema/STEPSchema_GeometricTolerance.hpp>

namespace orvek::internal {

//! Limits how far a line or an axis may depart from being straight.
struct STEPSchema_StraightnessTolerance : STEPSchema_GeometricTolerance
{
    STEPSCHEMA_ENTITY(StraightnessTolerance, "STRAIGHTNESS_TOLERANCE", "STRTLR", (GeometricTolerance), ())
};

} // namespace orvek::internal
