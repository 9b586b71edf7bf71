#pragma once

#include <STEPSchema/STEPSchema_GeometricToleranceWithDatumReference.hpp>

namespace orvek::internal {

//! Limits how far a feature may depart from being parallel to its datums.
struct STEPSchema_ParallelismTolerance : STEPSchema_GeometricToleranceWithDatumReference
{
    STEPSCHEMA_ENTITY(ParallelismTolerance, "PARALLELISM_TOLERANCE", "PRLTLR", (GeometricToleranceWithDatumReference),
                      ())
};

} // namespace orvek::internal
