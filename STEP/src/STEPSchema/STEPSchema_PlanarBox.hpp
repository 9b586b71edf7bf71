#pragma once

#include <STEPSchema/STEPSchema_Axis2Placement.hpp>
#include <STEPSchema/STEPSchema_PlanarExtent.hpp>

namespace orvek::internal {

//! A placed rectangle.
struct STEPSchema_PlanarBox : STEPSchema_PlanarExtent
{
    STEPSchema_Axis2Placement placement;

    STEPSCHEMA_ENTITY(PlanarBox, "PLANAR_BOX", "PLNBX", (PlanarExtent), (placement))
};

} // namespace orvek::internal
