#pragma once

#include <STEPSchema/STEPSchema_ToleranceZoneDefinition.hpp>

namespace orvek::internal {

//! A tolerance zone of varying width.
struct STEPSchema_NonUniformZoneDefinition : STEPSchema_ToleranceZoneDefinition
{
    STEPSCHEMA_ENTITY(NonUniformZoneDefinition, "NON_UNIFORM_ZONE_DEFINITION", "NUZD", (ToleranceZoneDefinition), ())
};

} // namespace orvek::internal
