#pragma once

#include <STEPSchema/STEPSchema_RepresentationItem.hpp>

namespace orvek::internal {

//! The root of all geometry.
struct STEPSchema_GeometricRepresentationItem : virtual STEPSchema_RepresentationItem
{
    STEPSCHEMA_ENTITY(GeometricRepresentationItem, "GEOMETRIC_REPRESENTATION_ITEM", "GMRPIT", (RepresentationItem), ())
};

} // namespace orvek::internal
