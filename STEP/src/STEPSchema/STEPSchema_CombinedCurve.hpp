#pragma once

#include <STEPSchema/STEPSchema_Curve.hpp>

namespace orvek::internal {

//! A curve of several subtypes at once that is no B-spline.
struct STEPSchema_CombinedCurve : STEPSchema_Curve, P21Schema_CombinedEntity
{
    STEPSCHEMA_COMPLEX_INSTANCE(CombinedCurve, (Curve))
};

} // namespace orvek::internal
