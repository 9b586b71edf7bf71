#pragma once

#include <STEPSchema/STEPSchema_NamedUnit.hpp>

namespace orvek::internal {

//! A unit of time.
struct STEPSchema_TimeUnit : STEPSchema_NamedUnit
{
    STEPSCHEMA_ENTITY(TimeUnit, "TIME_UNIT", "TMUNT", (NamedUnit), ())
};

} // namespace orvek::internal
