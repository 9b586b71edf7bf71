#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_CharacterizedDefinition.hpp>

namespace orvek::internal {

//! A property of a product, of a shape aspect or of another object.
struct STEPSchema_PropertyDefinition : STEPSchema_BaseEntity
{
    Base_String name;
    std::optional<Base_String> description;
    STEPSchema_CharacterizedDefinition definition;

    STEPSCHEMA_ENTITY(PropertyDefinition, "PROPERTY_DEFINITION", "PRPDFN", (), (name, description, definition))
};

} // namespace orvek::internal
