#pragma once

#include <STEPSchema/STEPSchema_ApplicationContextElement.hpp>

namespace orvek::internal {

//! The stage of the life cycle that a product definition describes.
struct STEPSchema_ProductDefinitionContext : STEPSchema_ApplicationContextElement
{
    Base_String life_cycle_stage;

    STEPSCHEMA_ENTITY(ProductDefinitionContext, "PRODUCT_DEFINITION_CONTEXT", "PRDFCN", (ApplicationContextElement),
                      (life_cycle_stage))
};

} // namespace orvek::internal
