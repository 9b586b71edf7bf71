#pragma once

#include <STEPSchema/STEPSchema_GeometricToleranceWithDatumReference.hpp>

namespace orvek::internal {

//! Limits how far a feature may depart from a given angle to its datums.
struct STEPSchema_AngularityTolerance : STEPSchema_GeometricToleranceWithDatumReference
{
    STEPSCHEMA_ENTITY(AngularityTolerance, "ANGULARITY_TOLERANCE", "ANGTLR", (GeometricToleranceWithDatumReference), ())
};

} // namespace orvek::internal
