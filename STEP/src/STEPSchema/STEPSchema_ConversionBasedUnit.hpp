#pragma once

#include <STEPSchema/STEPSchema_NamedUnit.hpp>

namespace orvek::internal {

//! A unit defined as a multiple of another, such as the inch.
struct STEPSchema_ConversionBasedUnit : STEPSchema_NamedUnit
{
    Base_String name;
    boost::intrusive_ptr<STEPSchema_MeasureWithUnit> conversion_factor;

    STEPSCHEMA_ENTITY(ConversionBasedUnit, "CONVERSION_BASED_UNIT", "CNBSUN", (NamedUnit), (name, conversion_factor))
};

} // namespace orvek::internal
