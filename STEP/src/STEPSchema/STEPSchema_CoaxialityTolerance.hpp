#pragma once

#include <STEPSchema/STEPSchema_GeometricToleranceWithDatumReference.hpp>

namespace orvek::internal {

//! Limits how far an axis may depart from a datum axis.
struct STEPSchema_CoaxialityTolerance : STEPSchema_GeometricToleranceWithDatumReference
{
    STEPSCHEMA_ENTITY(CoaxialityTolerance, "COAXIALITY_TOLERANCE", "CXLTLR", (GeometricToleranceWithDatumReference), ())
};

} // namespace orvek::internal
