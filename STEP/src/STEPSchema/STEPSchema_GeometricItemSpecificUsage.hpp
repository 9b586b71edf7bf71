#pragma once

#include <STEPSchema/STEPSchema_ItemIdentifiedRepresentationUsage.hpp>

namespace orvek::internal {

//! Ties a shape aspect to the geometry that it stands for.
struct STEPSchema_GeometricItemSpecificUsage : STEPSchema_ItemIdentifiedRepresentationUsage
{
    STEPSCHEMA_ENTITY(GeometricItemSpecificUsage, "GEOMETRIC_ITEM_SPECIFIC_USAGE", "GISU",
                      (ItemIdentifiedRepresentationUsage), ())
};

} // namespace orvek::internal
