#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! Says what kind of value an item is, such as "maximum".
struct STEPSchema_TypeQualifier : STEPSchema_BaseEntity
{
    Base_String name;

    STEPSCHEMA_ENTITY(TypeQualifier, "TYPE_QUALIFIER", "TYPQLF", (), (name))
};

} // namespace orvek::internal
