#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! A length or an angle with its unit.
struct STEPSchema_LengthOrPlaneAngleMeasureWithUnitSelect : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(LengthMeasureWithUnit)
    STEPSCHEMA_SELECT_ENTITY(PlaneAngleMeasureWithUnit)
};

} // namespace orvek::internal
