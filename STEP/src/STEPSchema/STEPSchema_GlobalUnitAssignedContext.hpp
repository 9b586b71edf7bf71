#pragma once

#include <STEPSchema/STEPSchema_RepresentationContext.hpp>
#include <STEPSchema/STEPSchema_Unit.hpp>

namespace orvek::internal {

//! A context that states the units of its values.
struct STEPSchema_GlobalUnitAssignedContext : STEPSchema_RepresentationContext
{
    Base_Vector<STEPSchema_Unit> units;

    STEPSCHEMA_ENTITY(GlobalUnitAssignedContext, "GLOBAL_UNIT_ASSIGNED_CONTEXT", "GUAC", (RepresentationContext),
                      (units))
};

} // namespace orvek::internal
