#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A fill with one colour.
struct STEPSchema_FillAreaStyleColour : STEPSchema_BaseEntity
{
    Base_String name;
    boost::intrusive_ptr<STEPSchema_Colour> fill_colour;

    STEPSCHEMA_ENTITY(FillAreaStyleColour, "FILL_AREA_STYLE_COLOUR", "FASC", (), (name, fill_colour))
};

} // namespace orvek::internal
