#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! Something that the application protocol defines and a name selects.
struct STEPSchema_PreDefinedItem : virtual STEPSchema_BaseEntity
{
    Base_String name;

    STEPSCHEMA_ENTITY(PreDefinedItem, "PRE_DEFINED_ITEM", "PRDFIT", (), (name))
};

} // namespace orvek::internal
