/*
 * Forms a directed link between two product definitions, the base on which
 * STEPSchema_ProductDefinitionUsage builds.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_ProductDefinitionOrReference.hpp>

namespace orvek::internal {

//! Relates two product definitions.
struct STEPSchema_ProductDefinitionRelationship : STEPSchema_BaseEntity
{
    Base_String id;
    Base_String name;
    std::optional<Base_String> description;
    // Both ends are selects, so they are read through their ProductDefinition() accessor, which
    // gives null for an entity of another class.
    STEPSchema_ProductDefinitionOrReference relating_product_definition;
    STEPSchema_ProductDefinitionOrReference related_product_definition;

    STEPSCHEMA_ENTITY(ProductDefinitionRelationship, "PRODUCT_DEFINITION_RELATIONSHIP", "PRDFRL", (),
                      (id, name, description, relating_product_definition, related_product_definition))
};

} // namespace orvek::internal
