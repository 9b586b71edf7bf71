#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The root of everything that a representation can hold.
struct STEPSchema_RepresentationItem : virtual STEPSchema_BaseEntity
{
    Base_String name;

    STEPSCHEMA_ENTITY(RepresentationItem, "REPRESENTATION_ITEM", "RPRITM", (), (name))
};

} // namespace orvek::internal
