#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! One view of a version of a product; a node of the product structure.
struct STEPSchema_ProductDefinition : STEPSchema_BaseEntity
{
    Base_String id;
    std::optional<Base_String> description;
    boost::intrusive_ptr<STEPSchema_ProductDefinitionFormation> formation;
    boost::intrusive_ptr<STEPSchema_ProductDefinitionContext> frame_of_reference;

    STEPSCHEMA_ENTITY(ProductDefinition, "PRODUCT_DEFINITION", "PRDDFN", (),
                      (id, description, formation, frame_of_reference))
};

} // namespace orvek::internal
