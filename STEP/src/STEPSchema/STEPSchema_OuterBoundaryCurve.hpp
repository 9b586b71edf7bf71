#pragma once

#include <STEPSchema/STEPSchema_BoundaryCurve.hpp>

namespace orvek::internal {

//! The boundary curve that encloses all others of its surface.
struct STEPSchema_OuterBoundaryCurve : STEPSchema_BoundaryCurve
{
    STEPSCHEMA_ENTITY(OuterBoundaryCurve, "OUTER_BOUNDARY_CURVE", "OTBNCR", (BoundaryCurve), ())
};

} // namespace orvek::internal
