#pragma once

#include <STEPSchema/STEPSchema_GeometricTolerance.hpp>
#include <STEPSchema/STEPSchema_GeometricToleranceModifier.hpp>

namespace orvek::internal {

//! A tolerance with modifiers, such as the maximum material requirement.
struct STEPSchema_GeometricToleranceWithModifiers : STEPSchema_GeometricTolerance
{
    Base_Vector<STEPSchema_GeometricToleranceModifier> modifiers;

    STEPSCHEMA_ENTITY(GeometricToleranceWithModifiers, "GEOMETRIC_TOLERANCE_WITH_MODIFIERS", "GTWM",
                      (GeometricTolerance), (modifiers))
};

} // namespace orvek::internal
