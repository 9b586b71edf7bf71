#pragma once

#include <STEPSchema/STEPSchema_ProductCategory.hpp>

namespace orvek::internal {

//! A category and the products in it.
struct STEPSchema_ProductRelatedProductCategory : STEPSchema_ProductCategory
{
    Base_Vector<boost::intrusive_ptr<STEPSchema_Product>> products;

    STEPSCHEMA_ENTITY(ProductRelatedProductCategory, "PRODUCT_RELATED_PRODUCT_CATEGORY", "PRPC", (ProductCategory),
                      (products))
};

} // namespace orvek::internal
