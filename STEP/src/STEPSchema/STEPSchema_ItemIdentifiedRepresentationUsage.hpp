#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_ItemIdentifiedRepresentationUsageDefinition.hpp>
#include <STEPSchema/STEPSchema_ItemIdentifiedRepresentationUsageSelect.hpp>

namespace orvek::internal {

//! Picks items of a representation to stand for something.
struct STEPSchema_ItemIdentifiedRepresentationUsage : STEPSchema_BaseEntity
{
    Base_String name;
    std::optional<Base_String> description;
    STEPSchema_ItemIdentifiedRepresentationUsageDefinition definition;
    boost::intrusive_ptr<STEPSchema_Representation> used_representation;
    STEPSchema_ItemIdentifiedRepresentationUsageSelect identified_item;

    STEPSCHEMA_ENTITY(ItemIdentifiedRepresentationUsage, "ITEM_IDENTIFIED_REPRESENTATION_USAGE", "IIRU", (),
                      (name, description, definition, used_representation, identified_item))
};

} // namespace orvek::internal
