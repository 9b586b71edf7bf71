#pragma once

#include <STEPSchema/STEPSchema_GeometricToleranceWithDatumReference.hpp>

namespace orvek::internal {

//! Limits the run-out of a whole surface about a datum axis.
struct STEPSchema_TotalRunoutTolerance : STEPSchema_GeometricToleranceWithDatumReference
{
    STEPSCHEMA_ENTITY(TotalRunoutTolerance, "TOTAL_RUNOUT_TOLERANCE", "TTRNTL", (GeometricToleranceWithDatumReference),
                      ())
};

} // namespace orvek::internal
