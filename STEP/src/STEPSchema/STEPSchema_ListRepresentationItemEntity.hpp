#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! An ordered group of representation items.
struct STEPSchema_ListRepresentationItemEntity
    : STEPSchema_BaseEntity,
      P21Schema_ValueEntity<Base_Vector<boost::intrusive_ptr<STEPSchema_RepresentationItem>>>
{
    STEPSCHEMA_TYPED_VALUE(ListRepresentationItemEntity, "LIST_REPRESENTATION_ITEM")
};

} // namespace orvek::internal
