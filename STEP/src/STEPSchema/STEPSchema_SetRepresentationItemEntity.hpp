#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! An unordered group of representation items.
struct STEPSchema_SetRepresentationItemEntity
    : STEPSchema_BaseEntity,
      P21Schema_ValueEntity<Base_Vector<boost::intrusive_ptr<STEPSchema_RepresentationItem>>>
{
    STEPSCHEMA_TYPED_VALUE(SetRepresentationItemEntity, "SET_REPRESENTATION_ITEM")
};

} // namespace orvek::internal
