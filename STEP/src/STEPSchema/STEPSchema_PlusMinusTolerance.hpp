#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_DimensionalCharacteristic.hpp>
#include <STEPSchema/STEPSchema_ToleranceMethodDefinition.hpp>

namespace orvek::internal {

//! The permitted deviations of a dimension.
struct STEPSchema_PlusMinusTolerance : STEPSchema_BaseEntity
{
    STEPSchema_ToleranceMethodDefinition range;
    STEPSchema_DimensionalCharacteristic toleranced_dimension;

    STEPSCHEMA_ENTITY(PlusMinusTolerance, "PLUS_MINUS_TOLERANCE", "PLMNTL", (), (range, toleranced_dimension))
};

} // namespace orvek::internal
