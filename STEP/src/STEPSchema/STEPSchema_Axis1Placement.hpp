#pragma once

#include <STEPSchema/STEPSchema_Placement.hpp>

namespace orvek::internal {

//! A point and one axis through it.
struct STEPSchema_Axis1Placement : STEPSchema_Placement
{
    std::optional<boost::intrusive_ptr<STEPSchema_Direction>> axis;

    STEPSCHEMA_ENTITY(Axis1Placement, "AXIS1_PLACEMENT", "AX1PLC", (Placement), (axis))
};

} // namespace orvek::internal
