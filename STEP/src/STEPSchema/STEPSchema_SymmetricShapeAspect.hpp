#pragma once

#include <STEPSchema/STEPSchema_ShapeAspect.hpp>

namespace orvek::internal {

//! A feature that has a centre of symmetry.
struct STEPSchema_SymmetricShapeAspect : STEPSchema_ShapeAspect
{
    STEPSCHEMA_ENTITY(SymmetricShapeAspect, "SYMMETRIC_SHAPE_ASPECT", "SYSHAS", (ShapeAspect), ())
};

} // namespace orvek::internal
