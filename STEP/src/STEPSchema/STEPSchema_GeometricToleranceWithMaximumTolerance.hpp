#pragma once

#include <STEPSchema/STEPSchema_GeometricToleranceWithModifiers.hpp>

namespace orvek::internal {

//! A tolerance whose material bonus has an upper limit.
struct STEPSchema_GeometricToleranceWithMaximumTolerance : STEPSchema_GeometricToleranceWithModifiers
{
    boost::intrusive_ptr<STEPSchema_LengthMeasureWithUnit> maximum_upper_tolerance;

    STEPSCHEMA_ENTITY(GeometricToleranceWithMaximumTolerance, "GEOMETRIC_TOLERANCE_WITH_MAXIMUM_TOLERANCE", "GTWMT",
                      (GeometricToleranceWithModifiers), (maximum_upper_tolerance))
};

} // namespace orvek::internal
