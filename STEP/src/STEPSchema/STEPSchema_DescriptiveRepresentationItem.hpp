#pragma once

#include <STEPSchema/STEPSchema_RepresentationItem.hpp>

namespace orvek::internal {

//! A named text.
struct STEPSchema_DescriptiveRepresentationItem : STEPSchema_RepresentationItem
{
    Base_String description;

    STEPSCHEMA_ENTITY(DescriptiveRepresentationItem, "DESCRIPTIVE_REPRESENTATION_ITEM", "DSRPIT", (RepresentationItem),
                      (description))
};

} // namespace orvek::internal
