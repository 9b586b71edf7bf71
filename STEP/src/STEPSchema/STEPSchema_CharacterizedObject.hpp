#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! Something other than a product that can have properties.
struct STEPSchema_CharacterizedObject : virtual STEPSchema_BaseEntity
{
    Base_String name;
    std::optional<Base_String> description;

    STEPSCHEMA_ENTITY(CharacterizedObject, "CHARACTERIZED_OBJECT", "CHROBJ", (), (name, description))
};

} // namespace orvek::internal
