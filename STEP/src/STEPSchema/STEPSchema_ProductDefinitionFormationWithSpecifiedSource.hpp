#pragma once

#include <STEPSchema/STEPSchema_ProductDefinitionFormation.hpp>
#include <STEPSchema/STEPSchema_Source.hpp>

namespace orvek::internal {

//! A version of a product that is either made or bought.
struct STEPSchema_ProductDefinitionFormationWithSpecifiedSource : STEPSchema_ProductDefinitionFormation
{
    STEPSchema_Source make_or_buy{};

    STEPSCHEMA_ENTITY(ProductDefinitionFormationWithSpecifiedSource,
                      "PRODUCT_DEFINITION_FORMATION_WITH_SPECIFIED_SOURCE", "PDFWSS", (ProductDefinitionFormation),
                      (make_or_buy))
};

} // namespace orvek::internal
