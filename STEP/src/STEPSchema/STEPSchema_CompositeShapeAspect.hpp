#pragma once

#include <STEPSchema/STEPSchema_ShapeAspect.hpp>

namespace orvek::internal {

//! A shape aspect made of other shape aspects.
struct STEPSchema_CompositeShapeAspect : STEPSchema_ShapeAspect
{
    STEPSCHEMA_ENTITY(CompositeShapeAspect, "COMPOSITE_SHAPE_ASPECT", "CMSHAS", (ShapeAspect), ())
};

} // namespace orvek::internal
