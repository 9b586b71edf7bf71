#pragma once

#include <STEPSchema/STEPSchema_Placement.hpp>

namespace orvek::internal {

//! A coordinate system in space: axis is its Z direction, ref_direction its approximate X direction.
struct STEPSchema_Axis2Placement3d : STEPSchema_Placement
{
    std::optional<boost::intrusive_ptr<STEPSchema_Direction>> axis;
    std::optional<boost::intrusive_ptr<STEPSchema_Direction>> ref_direction;

    STEPSCHEMA_ENTITY(Axis2Placement3d, "AXIS2_PLACEMENT_3D", "A2PL3D", (Placement), (axis, ref_direction))
};

} // namespace orvek::internal
