#pragma once

#include <STEPSchema/STEPSchema_GeometricSet.hpp>

namespace orvek::internal {

//! A geometric set without surfaces.
struct STEPSchema_GeometricCurveSet : STEPSchema_GeometricSet
{
    STEPSCHEMA_ENTITY(GeometricCurveSet, "GEOMETRIC_CURVE_SET", "GMCRST", (GeometricSet), ())
};

} // namespace orvek::internal
