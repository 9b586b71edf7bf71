#pragma once

#include <STEPSchema/STEPSchema_PropertyDefinition.hpp>

namespace orvek::internal {

//! The shape of a product definition or of one of its uses.
struct STEPSchema_ProductDefinitionShape : STEPSchema_PropertyDefinition
{
    STEPSCHEMA_ENTITY(ProductDefinitionShape, "PRODUCT_DEFINITION_SHAPE", "PRDFSH", (PropertyDefinition), ())
};

} // namespace orvek::internal
