#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The purpose of an identifier.
struct STEPSchema_IdentificationRole : STEPSchema_BaseEntity
{
    Base_String name;
    std::optional<Base_String> description;

    STEPSCHEMA_ENTITY(IdentificationRole, "IDENTIFICATION_ROLE", "IDNRL", (), (name, description))
};

} // namespace orvek::internal
