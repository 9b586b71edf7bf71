#pragma once

#include <STEPSchema/STEPSchema_ProductDefinitionUsage.hpp>

namespace orvek::internal {

//! The use of a component in an assembly.
struct STEPSchema_AssemblyComponentUsage : STEPSchema_ProductDefinitionUsage
{
    std::optional<Base_String> reference_designator;

    STEPSCHEMA_ENTITY(AssemblyComponentUsage, "ASSEMBLY_COMPONENT_USAGE", "ASCMUS", (ProductDefinitionUsage),
                      (reference_designator))
};

} // namespace orvek::internal
