#pragma once

#include <STEPSchema/STEPSchema_Curve.hpp>

namespace orvek::internal {

//! A curve of finite length.
struct STEPSchema_BoundedCurve : virtual STEPSchema_Curve
{
    STEPSCHEMA_ENTITY(BoundedCurve, "BOUNDED_CURVE", "BNDCRV", (Curve), ())
};

} // namespace orvek::internal
