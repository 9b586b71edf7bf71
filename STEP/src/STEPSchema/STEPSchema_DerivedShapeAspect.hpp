#pragma once

#include <STEPSchema/STEPSchema_ShapeAspect.hpp>

namespace orvek::internal {

//! A shape aspect constructed from others.
struct STEPSchema_DerivedShapeAspect : STEPSchema_ShapeAspect
{
    STEPSCHEMA_ENTITY(DerivedShapeAspect, "DERIVED_SHAPE_ASPECT", "DRSHAS", (ShapeAspect), ())
};

} // namespace orvek::internal
