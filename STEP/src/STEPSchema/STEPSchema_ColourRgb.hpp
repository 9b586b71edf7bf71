#pragma once

#include <STEPSchema/STEPSchema_ColourSpecification.hpp>

namespace orvek::internal {

//! A colour given by red, green and blue intensities from 0 to 1.
struct STEPSchema_ColourRgb : STEPSchema_ColourSpecification
{
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;

    STEPSCHEMA_ENTITY(ColourRgb, "COLOUR_RGB", "CLRRGB", (ColourSpecification), (red, green, blue))
};

} // namespace orvek::internal
