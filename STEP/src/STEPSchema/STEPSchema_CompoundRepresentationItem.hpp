#pragma once

#include <STEPSchema/STEPSchema_CompoundItemDefinition.hpp>
#include <STEPSchema/STEPSchema_RepresentationItem.hpp>

namespace orvek::internal {

//! A list or set of representation items.
struct STEPSchema_CompoundRepresentationItem : STEPSchema_RepresentationItem
{
    STEPSchema_CompoundItemDefinition item_element;

    STEPSCHEMA_ENTITY(CompoundRepresentationItem, "COMPOUND_REPRESENTATION_ITEM", "CMRPIT", (RepresentationItem),
                      (item_element))
};

} // namespace orvek::internal
