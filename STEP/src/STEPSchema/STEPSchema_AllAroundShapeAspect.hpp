#pragma once

#include <STEPSchema/STEPSchema_ContinuousShapeAspect.hpp>

namespace orvek::internal {

//! The features that run all around a profile.
struct STEPSchema_AllAroundShapeAspect : STEPSchema_ContinuousShapeAspect
{
    STEPSCHEMA_ENTITY(AllAroundShapeAspect, "ALL_AROUND_SHAPE_ASPECT", "AASA", (ContinuousShapeAspect), ())
};

} // namespace orvek::internal
