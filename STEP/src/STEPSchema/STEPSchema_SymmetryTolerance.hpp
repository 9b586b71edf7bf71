#pragma once

#include <STEPSchema/STEPSchema_GeometricToleranceWithDatumReference.hpp>

namespace orvek::internal {

//! Limits how far a median plane may depart from its datum.
struct STEPSchema_SymmetryTolerance : STEPSchema_GeometricToleranceWithDatumReference
{
    STEPSCHEMA_ENTITY(SymmetryTolerance, "SYMMETRY_TOLERANCE", "SYMTLR", (GeometricToleranceWithDatumReference), ())
};

} // namespace orvek::internal
