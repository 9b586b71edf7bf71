#pragma once

#include <STEPSchema/STEPSchema_DerivedUnit.hpp>

namespace orvek::internal {

//! A derived unit that measures areas.
struct STEPSchema_AreaUnit : STEPSchema_DerivedUnit
{
    STEPSCHEMA_ENTITY(AreaUnit, "AREA_UNIT", "ARUNT", (DerivedUnit), ())
};

} // namespace orvek::internal
