#pragma once

#include <STEPSchema/STEPSchema_BSplineSurface.hpp>

namespace orvek::internal {

//! A B-spline surface with evenly spaced knots and clamped borders.
struct STEPSchema_QuasiUniformSurface : STEPSchema_BSplineSurface
{
    STEPSCHEMA_ENTITY(QuasiUniformSurface, "QUASI_UNIFORM_SURFACE", "QSUNSR", (BSplineSurface), ())
};

} // namespace orvek::internal
