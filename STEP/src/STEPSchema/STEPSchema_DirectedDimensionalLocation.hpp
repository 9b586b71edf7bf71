#pragma once

#include <STEPSchema/STEPSchema_DimensionalLocation.hpp>

namespace orvek::internal {

//! A distance measured from the first feature to the second.
struct STEPSchema_DirectedDimensionalLocation : STEPSchema_DimensionalLocation
{
    STEPSCHEMA_ENTITY(DirectedDimensionalLocation, "DIRECTED_DIMENSIONAL_LOCATION", "DRDMLC", (DimensionalLocation), ())
};

} // namespace orvek::internal
