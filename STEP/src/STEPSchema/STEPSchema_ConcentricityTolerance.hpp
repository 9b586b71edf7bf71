#pragma once

#include <STEPSchema/STEPSchema_GeometricToleranceWithDatumReference.hpp>

namespace orvek::internal {

//! Limits how far a centre may depart from a datum point.
struct STEPSchema_ConcentricityTolerance : STEPSchema_GeometricToleranceWithDatumReference
{
    STEPSCHEMA_ENTITY(ConcentricityTolerance, "CONCENTRICITY_TOLERANCE", "CNCTLR",
                      (GeometricToleranceWithDatumReference), ())
};

} // namespace orvek::internal
