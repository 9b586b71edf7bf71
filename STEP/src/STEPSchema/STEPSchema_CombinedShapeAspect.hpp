#pragma once

#include <STEPSchema/STEPSchema_ShapeAspect.hpp>

namespace orvek::internal {

//! A shape aspect of several subtypes at once.
struct STEPSchema_CombinedShapeAspect : STEPSchema_ShapeAspect, P21Schema_CombinedEntity
{
    STEPSCHEMA_COMPLEX_INSTANCE(CombinedShapeAspect, (ShapeAspect))
};

} // namespace orvek::internal
