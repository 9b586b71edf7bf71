#pragma once

#include <STEPSchema/STEPSchema_DimensionalLocation.hpp>

namespace orvek::internal {

//! A distance measured along a path.
struct STEPSchema_DimensionalLocationWithPath : STEPSchema_DimensionalLocation
{
    boost::intrusive_ptr<STEPSchema_ShapeAspect> path;

    STEPSCHEMA_ENTITY(DimensionalLocationWithPath, "DIMENSIONAL_LOCATION_WITH_PATH", "DLWP", (DimensionalLocation),
                      (path))
};

} // namespace orvek::internal
