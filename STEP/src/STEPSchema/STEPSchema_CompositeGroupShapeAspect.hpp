#pragma once

#include <STEPSchema/STEPSchema_CompositeShapeAspect.hpp>

namespace orvek::internal {

//! Features to each of which the same requirement applies.
struct STEPSchema_CompositeGroupShapeAspect : STEPSchema_CompositeShapeAspect
{
    STEPSCHEMA_ENTITY(CompositeGroupShapeAspect, "COMPOSITE_GROUP_SHAPE_ASPECT", "CGSA", (CompositeShapeAspect), ())
};

} // namespace orvek::internal
