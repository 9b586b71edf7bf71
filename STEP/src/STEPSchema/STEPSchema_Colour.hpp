#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The root of all colours.
struct STEPSchema_Colour : virtual STEPSchema_BaseEntity
{
    STEPSCHEMA_ENTITY(Colour, "COLOUR", "COLOUR", (), ())
};

} // namespace orvek::internal
