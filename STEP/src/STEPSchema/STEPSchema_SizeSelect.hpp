#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! The width of a curve or the size of a marker.
struct STEPSchema_SizeSelect : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_VALUE(DescriptiveMeasure)
    STEPSCHEMA_SELECT_ENTITY(MeasureWithUnit)
    STEPSCHEMA_SELECT_VALUE(PositiveLengthMeasure)
};

} // namespace orvek::internal
