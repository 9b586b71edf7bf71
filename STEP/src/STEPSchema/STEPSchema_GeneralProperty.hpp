#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A kind of property, independent of any product.
struct STEPSchema_GeneralProperty : STEPSchema_BaseEntity
{
    Base_String id;
    Base_String name;
    std::optional<Base_String> description;

    STEPSCHEMA_ENTITY(GeneralProperty, "GENERAL_PROPERTY", "GNRPRP", (), (id, name, description))
};

} // namespace orvek::internal
