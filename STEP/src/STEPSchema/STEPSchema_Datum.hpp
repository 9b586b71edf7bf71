#pragma once

#include <STEPSchema/STEPSchema_ShapeAspect.hpp>

namespace orvek::internal {

//! An ideal reference from which tolerances are measured.
struct STEPSchema_Datum : STEPSchema_ShapeAspect
{
    Base_String identification;

    STEPSCHEMA_ENTITY(Datum, "DATUM", "DATUM", (ShapeAspect), (identification))
};

} // namespace orvek::internal
