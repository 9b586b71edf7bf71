#pragma once

#include <STEPSchema/STEPSchema_BSplineSurface.hpp>

namespace orvek::internal {

//! A B-spline surface of several subtypes at once, typically rational and with knots.
struct STEPSchema_CombinedBSplineSurface : STEPSchema_BSplineSurface, P21Schema_CombinedEntity
{
    STEPSCHEMA_COMPLEX_INSTANCE(CombinedBSplineSurface, (BSplineSurface))
};

} // namespace orvek::internal
