#pragma once

#include <STEPSchema/STEPSchema_DimensionalSize.hpp>

namespace orvek::internal {

//! A size measured along a path.
struct STEPSchema_DimensionalSizeWithPath : STEPSchema_DimensionalSize
{
    boost::intrusive_ptr<STEPSchema_ShapeAspect> path;

    STEPSCHEMA_ENTITY(DimensionalSizeWithPath, "DIMENSIONAL_SIZE_WITH_PATH", "DSWP", (DimensionalSize), (path))
};

} // namespace orvek::internal
