#pragma once

#include <STEPSchema/STEPSchema_ShapeAspect.hpp>

namespace orvek::internal {

//! A real feature that establishes a datum.
struct STEPSchema_DatumFeature : STEPSchema_ShapeAspect
{
    STEPSCHEMA_ENTITY(DatumFeature, "DATUM_FEATURE", "DTMFTR", (ShapeAspect), ())
};

} // namespace orvek::internal
