#pragma once

#include <STEPSchema/STEPSchema_Colour.hpp>

namespace orvek::internal {

//! A named colour that is given by its components.
struct STEPSchema_ColourSpecification : STEPSchema_Colour
{
    Base_String name;

    STEPSCHEMA_ENTITY(ColourSpecification, "COLOUR_SPECIFICATION", "CLRSPC", (Colour), (name))
};

} // namespace orvek::internal
