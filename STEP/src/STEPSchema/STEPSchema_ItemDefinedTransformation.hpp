#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The motion that takes one placement into another.
struct STEPSchema_ItemDefinedTransformation : STEPSchema_BaseEntity
{
    Base_String name;
    std::optional<Base_String> description;
    boost::intrusive_ptr<STEPSchema_RepresentationItem> transform_item_1;
    boost::intrusive_ptr<STEPSchema_RepresentationItem> transform_item_2;

    STEPSCHEMA_ENTITY(ItemDefinedTransformation, "ITEM_DEFINED_TRANSFORMATION", "ITDFTR", (),
                      (name, description, transform_item_1, transform_item_2))
};

} // namespace orvek::internal
