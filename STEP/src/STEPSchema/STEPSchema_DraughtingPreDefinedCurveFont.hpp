#pragma once

#include <STEPSchema/STEPSchema_PreDefinedCurveFont.hpp>

namespace orvek::internal {

//! A line pattern known by name, such as "continuous".
struct STEPSchema_DraughtingPreDefinedCurveFont : STEPSchema_PreDefinedCurveFont
{
    STEPSCHEMA_ENTITY(DraughtingPreDefinedCurveFont, "DRAUGHTING_PRE_DEFINED_CURVE_FONT", "DPDCF",
                      (PreDefinedCurveFont), ())
};

} // namespace orvek::internal
