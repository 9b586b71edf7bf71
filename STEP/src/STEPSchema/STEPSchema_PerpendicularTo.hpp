#pragma once

#include <STEPSchema/STEPSchema_DerivedShapeAspect.hpp>

namespace orvek::internal {

//! A shape aspect at right angles to a feature.
struct STEPSchema_PerpendicularTo : STEPSchema_DerivedShapeAspect
{
    STEPSCHEMA_ENTITY(PerpendicularTo, "PERPENDICULAR_TO", "PRPT", (DerivedShapeAspect), ())
};

} // namespace orvek::internal
