#pragma once

#include <STEPSchema/STEPSchema_CompositeShapeAspect.hpp>

namespace orvek::internal {

//! Features that join without a gap.
struct STEPSchema_ContinuousShapeAspect : STEPSchema_CompositeShapeAspect
{
    STEPSCHEMA_ENTITY(ContinuousShapeAspect, "CONTINUOUS_SHAPE_ASPECT", "CNS0", (CompositeShapeAspect), ())
};

} // namespace orvek::internal
