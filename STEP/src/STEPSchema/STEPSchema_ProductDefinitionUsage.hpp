#pragma once

#include <STEPSchema/STEPSchema_ProductDefinitionRelationship.hpp>

namespace orvek::internal {

//! The use of the related product definition in the relating one.
struct STEPSchema_ProductDefinitionUsage : STEPSchema_ProductDefinitionRelationship
{
    STEPSCHEMA_ENTITY(ProductDefinitionUsage, "PRODUCT_DEFINITION_USAGE", "PRDFUS", (ProductDefinitionRelationship), ())
};

} // namespace orvek::internal
