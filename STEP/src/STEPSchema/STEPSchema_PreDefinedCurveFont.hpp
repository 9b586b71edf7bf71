#pragma once

#include <STEPSchema/STEPSchema_PreDefinedItem.hpp>

namespace orvek::internal {

//! A line pattern known by name.
struct STEPSchema_PreDefinedCurveFont : STEPSchema_PreDefinedItem
{
    STEPSCHEMA_ENTITY(PreDefinedCurveFont, "PRE_DEFINED_CURVE_FONT", "PDCF", (PreDefinedItem), ())
};

} // namespace orvek::internal
