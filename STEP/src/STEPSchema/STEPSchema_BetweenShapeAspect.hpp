#pragma once

#include <STEPSchema/STEPSchema_ContinuousShapeAspect.hpp>

namespace orvek::internal {

//! The features that lie between two limits.
struct STEPSchema_BetweenShapeAspect : STEPSchema_ContinuousShapeAspect
{
    STEPSCHEMA_ENTITY(BetweenShapeAspect, "BETWEEN_SHAPE_ASPECT", "BTSHAS", (ContinuousShapeAspect), ())
};

} // namespace orvek::internal
