#pragma once

#include <STEPSchema/STEPSchema_Placement.hpp>

namespace orvek::internal {

//! A coordinate system in the plane.
struct STEPSchema_Axis2Placement2d : STEPSchema_Placement
{
    std::optional<boost::intrusive_ptr<STEPSchema_Direction>> ref_direction;

    STEPSCHEMA_ENTITY(Axis2Placement2d, "AXIS2_PLACEMENT_2D", "A2PL2D", (Placement), (ref_direction))
};

} // namespace orvek::internal
