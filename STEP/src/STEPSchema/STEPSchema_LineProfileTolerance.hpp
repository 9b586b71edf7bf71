#pragma once

#include <STEPSchema/STEPSchema_GeometricTolerance.hpp>

namespace orvek::internal {

//! Limits how far each section of a surface may depart from its ideal profile.
struct STEPSchema_LineProfileTolerance : STEPSchema_GeometricTolerance
{
    STEPSCHEMA_ENTITY(LineProfileTolerance, "LINE_PROFILE_TOLERANCE", "LNP0", (GeometricTolerance), ())
};

} // namespace orvek::internal
