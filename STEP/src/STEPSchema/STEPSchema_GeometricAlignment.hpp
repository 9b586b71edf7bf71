#pragma once

#include <STEPSchema/STEPSchema_DerivedShapeAspect.hpp>

namespace orvek::internal {

//! The line or plane in which several features lie.
struct STEPSchema_GeometricAlignment : STEPSchema_DerivedShapeAspect
{
    STEPSCHEMA_ENTITY(GeometricAlignment, "GEOMETRIC_ALIGNMENT", "GMTALG", (DerivedShapeAspect), ())
};

} // namespace orvek::internal
