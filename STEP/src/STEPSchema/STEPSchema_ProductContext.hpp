#pragma once

#include <STEPSchema/STEPSchema_ApplicationContextElement.hpp>

namespace orvek::internal {

//! The discipline from which a product is seen.
struct STEPSchema_ProductContext : STEPSchema_ApplicationContextElement
{
    Base_String discipline_type;

    STEPSCHEMA_ENTITY(ProductContext, "PRODUCT_CONTEXT", "PRDCNT", (ApplicationContextElement), (discipline_type))
};

} // namespace orvek::internal
