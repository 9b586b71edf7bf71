#pragma once

#include <STEPSchema/STEPSchema_DatumTarget.hpp>

namespace orvek::internal {

//! A datum target given by a placement and sizes.
struct STEPSchema_PlacedDatumTargetFeature : STEPSchema_DatumTarget
{
    STEPSCHEMA_ENTITY(PlacedDatumTargetFeature, "PLACED_DATUM_TARGET_FEATURE", "PDT0", (DatumTarget), ())
};

} // namespace orvek::internal
