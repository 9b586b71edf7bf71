#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>
#include <STEPSchema/STEPSchema_MeasureValue.hpp>
#include <STEPSchema/STEPSchema_Unit.hpp>

namespace orvek::internal {

//! A value with its unit.
struct STEPSchema_MeasureWithUnit : virtual STEPSchema_BaseEntity
{
    STEPSchema_MeasureValue value_component;
    STEPSchema_Unit unit_component;

    STEPSCHEMA_ENTITY(MeasureWithUnit, "MEASURE_WITH_UNIT", "MSWTUN", (), (value_component, unit_component))
};

} // namespace orvek::internal
