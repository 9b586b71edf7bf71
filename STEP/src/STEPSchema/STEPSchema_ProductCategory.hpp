/*
 * Names a class of products without listing them; STEPSchema_ProductRelatedProductCategory
 * inherits these attributes and adds the products.
 */
#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A class of products.
struct STEPSchema_ProductCategory : STEPSchema_BaseEntity
{
    Base_String name;
    std::optional<Base_String> description;

    STEPSCHEMA_ENTITY(ProductCategory, "PRODUCT_CATEGORY", "PRDCTG", (), (name, description))
};

} // namespace orvek::internal
