#pragma once

#include <STEPSchema/STEPSchema_Colour.hpp>
#include <STEPSchema/STEPSchema_PreDefinedItem.hpp>

namespace orvek::internal {

//! A colour known by name.
struct STEPSchema_PreDefinedColour : STEPSchema_PreDefinedItem, STEPSchema_Colour
{
    STEPSCHEMA_ENTITY(PreDefinedColour, "PRE_DEFINED_COLOUR", "PRDFCL", (PreDefinedItem, Colour), ())
};

} // namespace orvek::internal
