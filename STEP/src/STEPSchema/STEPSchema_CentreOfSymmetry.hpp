#pragma once

#include <STEPSchema/STEPSchema_DerivedShapeAspect.hpp>

namespace orvek::internal {

//! The point, axis or plane about which features are symmetric.
struct STEPSchema_CentreOfSymmetry : STEPSchema_DerivedShapeAspect
{
    STEPSCHEMA_ENTITY(CentreOfSymmetry, "CENTRE_OF_SYMMETRY", "CNOFSY", (DerivedShapeAspect), ())
};

} // namespace orvek::internal
