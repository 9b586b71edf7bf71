#pragma once

#include <STEPSchema/STEPSchema_ShapeAspect.hpp>

namespace orvek::internal {

//! A point, line or area that establishes a datum.
struct STEPSchema_DatumTarget : STEPSchema_ShapeAspect
{
    Base_String target_id;

    STEPSCHEMA_ENTITY(DatumTarget, "DATUM_TARGET", "DTMTRG", (ShapeAspect), (target_id))
};

} // namespace orvek::internal
