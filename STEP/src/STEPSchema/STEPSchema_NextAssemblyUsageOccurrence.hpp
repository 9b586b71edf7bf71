#pragma once

#include <STEPSchema/STEPSchema_AssemblyComponentUsage.hpp>

namespace orvek::internal {

//! One instance of a component directly under an assembly.
struct STEPSchema_NextAssemblyUsageOccurrence : STEPSchema_AssemblyComponentUsage
{
    STEPSCHEMA_ENTITY(NextAssemblyUsageOccurrence, "NEXT_ASSEMBLY_USAGE_OCCURRENCE", "NAUO", (AssemblyComponentUsage),
                      ())
};

} // namespace orvek::internal
