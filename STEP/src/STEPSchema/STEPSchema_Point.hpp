#pragma once

#include <STEPSchema/STEPSchema_GeometricRepresentationItem.hpp>

namespace orvek::internal {

//! The root of all points.
struct STEPSchema_Point : STEPSchema_GeometricRepresentationItem
{
    STEPSCHEMA_ENTITY(Point, "POINT", "POINT", (GeometricRepresentationItem), ())
};

} // namespace orvek::internal
