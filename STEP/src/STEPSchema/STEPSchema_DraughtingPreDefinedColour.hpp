#pragma once

#include <STEPSchema/STEPSchema_PreDefinedColour.hpp>

namespace orvek::internal {

//! One of the eight colours known by name, such as "red".
struct STEPSchema_DraughtingPreDefinedColour : STEPSchema_PreDefinedColour
{
    STEPSCHEMA_ENTITY(DraughtingPreDefinedColour, "DRAUGHTING_PRE_DEFINED_COLOUR", "DPDC", (PreDefinedColour), ())
};

} // namespace orvek::internal
