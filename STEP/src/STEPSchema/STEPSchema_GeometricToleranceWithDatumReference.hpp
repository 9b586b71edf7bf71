#pragma once

#include <STEPSchema/STEPSchema_DatumSystemOrReference.hpp>
#include <STEPSchema/STEPSchema_GeometricTolerance.hpp>

namespace orvek::internal {

//! A tolerance measured from datums.
struct STEPSchema_GeometricToleranceWithDatumReference : STEPSchema_GeometricTolerance
{
    Base_Vector<STEPSchema_DatumSystemOrReference> datum_system;

    STEPSCHEMA_ENTITY(GeometricToleranceWithDatumReference, "GEOMETRIC_TOLERANCE_WITH_DATUM_REFERENCE", "GTWDR",
                      (GeometricTolerance), (datum_system))
};

} // namespace orvek::internal
