#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! A width and a height.
struct STEPSchema_PlanarExtent : STEPSchema_GeometricRepresentationItem
{
    double size_in_x = 0.0;
    double size_in_y = 0.0;

    STEPSCHEMA_ENTITY(PlanarExtent, "PLANAR_EXTENT", "PLNEXT", (GeometricRepresentationItem), (size_in_x, size_in_y))
};

} // namespace orvek::internal
