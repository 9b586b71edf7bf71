#pragma once

#include <STEPSchema/STEPSchema_Axis2Placement.hpp>
#include <STEPSchema/STEPSchema_Curve.hpp>

namespace orvek::internal {

//! A conic section in the XY plane of its position.
struct STEPSchema_Conic : STEPSchema_Curve
{
    STEPSchema_Axis2Placement position;

    STEPSCHEMA_ENTITY(Conic, "CONIC", "CONIC", (Curve), (position))
};

} // namespace orvek::internal
