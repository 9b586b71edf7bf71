/*
 * Sits between a product and its definitions: a definition points here through formation, and this
 * record points on to the product through of_product.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A version of a product.
struct STEPSchema_ProductDefinitionFormation : STEPSchema_BaseEntity
{
    Base_String id;
    std::optional<Base_String> description;
    boost::intrusive_ptr<STEPSchema_Product> of_product;

    STEPSCHEMA_ENTITY(ProductDefinitionFormation, "PRODUCT_DEFINITION_FORMATION", "PRDFFR", (),
                      (id, description, of_product))
};

} // namespace orvek::internal
