#pragma once

#include <STEPSchema/STEPSchema_NamedUnit.hpp>

namespace orvek::internal {

//! A unit of mass.
struct STEPSchema_MassUnit : STEPSchema_NamedUnit
{
    STEPSCHEMA_ENTITY(MassUnit, "MASS_UNIT", "MSSUNT", (NamedUnit), ())
};

} // namespace orvek::internal
