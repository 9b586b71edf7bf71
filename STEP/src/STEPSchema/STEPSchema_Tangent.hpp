#pragma once

#include <STEPSchema/STEPSchema_DerivedShapeAspect.hpp>

namespace orvek::internal {

//! A shape aspect that touches a curved feature.
struct STEPSchema_Tangent : STEPSchema_DerivedShapeAspect
{
    STEPSCHEMA_ENTITY(Tangent, "TANGENT", "TNGNT", (DerivedShapeAspect), ())
};

} // namespace orvek::internal
