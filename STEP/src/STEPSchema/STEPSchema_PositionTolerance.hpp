#pragma once

#include <STEPSchema/STEPSchema_GeometricTolerance.hpp>

namespace orvek::internal {

//! Limits how far a feature may depart from its ideal position.
struct STEPSchema_PositionTolerance : STEPSchema_GeometricTolerance
{
    STEPSCHEMA_ENTITY(PositionTolerance, "POSITION_TOLERANCE", "PSTTLR", (GeometricTolerance), ())
};

} // namespace orvek::internal
