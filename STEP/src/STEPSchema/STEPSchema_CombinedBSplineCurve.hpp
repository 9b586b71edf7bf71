#pragma once

#include <STEPSchema/STEPSchema_BSplineCurve.hpp>

namespace orvek::internal {

//! A B-spline curve of several subtypes at once, typically rational and with knots.
struct STEPSchema_CombinedBSplineCurve : STEPSchema_BSplineCurve, P21Schema_CombinedEntity
{
    STEPSCHEMA_COMPLEX_INSTANCE(CombinedBSplineCurve, (BSplineCurve))
};

} // namespace orvek::internal
