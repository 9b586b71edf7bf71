#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A part of a representation item that is no item itself.
struct STEPSchema_FoundedItem : STEPSchema_BaseEntity
{
    STEPSCHEMA_ENTITY(FoundedItem, "FOUNDED_ITEM", "FNDITM", (), ())
};

} // namespace orvek::internal
