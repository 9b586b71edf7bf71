#pragma once

#include <STEPSchema/STEPSchema_Curve.hpp>
#include <STEPSchema/STEPSchema_Logical.hpp>

namespace orvek::internal {

//! A space curve at a constant distance from another.
struct STEPSchema_OffsetCurve3d : STEPSchema_Curve
{
    boost::intrusive_ptr<STEPSchema_Curve> basis_curve;
    double distance = 0.0;
    STEPSchema_Logical self_intersect{};
    boost::intrusive_ptr<STEPSchema_Direction> ref_direction;

    STEPSCHEMA_ENTITY(OffsetCurve3d, "OFFSET_CURVE_3D", "OFCR3D", (Curve),
                      (basis_curve, distance, self_intersect, ref_direction))
};

} // namespace orvek::internal
