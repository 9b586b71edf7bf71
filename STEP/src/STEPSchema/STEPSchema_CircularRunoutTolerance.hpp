#pragma once

#include <STEPSchema/STEPSchema_GeometricToleranceWithDatumReference.hpp>

namespace orvek::internal {

//! Limits the run-out of each circular section about a datum axis.
struct STEPSchema_CircularRunoutTolerance : STEPSchema_GeometricToleranceWithDatumReference
{
    STEPSCHEMA_ENTITY(CircularRunoutTolerance, "CIRCULAR_RUNOUT_TOLERANCE", "CRRNTL",
                      (GeometricToleranceWithDatumReference), ())
};

} // namespace orvek::internal
