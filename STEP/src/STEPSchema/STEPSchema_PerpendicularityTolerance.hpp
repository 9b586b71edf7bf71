#pragma once

#include <STEPSchema/STEPSchema_GeometricToleranceWithDatumReference.hpp>

namespace orvek::internal {

//! Limits how far a feature may depart from a right angle to its datums.
struct STEPSchema_PerpendicularityTolerance : STEPSchema_GeometricToleranceWithDatumReference
{
    STEPSCHEMA_ENTITY(PerpendicularityTolerance, "PERPENDICULARITY_TOLERANCE", "PRPTLR",
                      (GeometricToleranceWithDatumReference), ())
};

} // namespace orvek::internal
