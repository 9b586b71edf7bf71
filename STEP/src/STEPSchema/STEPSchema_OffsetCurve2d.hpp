#pragma once

#include <STEPSchema/STEPSchema_Curve.hpp>
#include <STEPSchema/STEPSchema_Logical.hpp>

namespace orvek::internal {

//! A plane curve at a constant distance from another.
struct STEPSchema_OffsetCurve2d : STEPSchema_Curve
{
    boost::intrusive_ptr<STEPSchema_Curve> basis_curve;
    double distance = 0.0;
    STEPSchema_Logical self_intersect{};

    STEPSCHEMA_ENTITY(OffsetCurve2d, "OFFSET_CURVE_2D", "OFCR2D", (Curve), (basis_curve, distance, self_intersect))
};

} // namespace orvek::internal
