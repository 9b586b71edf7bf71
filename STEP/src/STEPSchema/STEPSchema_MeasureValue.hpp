#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! A value that names its quantity, such as LENGTH_MEASURE(2.5).
struct STEPSchema_MeasureValue : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_VALUE(AreaMeasure)
    STEPSCHEMA_SELECT_VALUE(CountMeasure)
    STEPSCHEMA_SELECT_VALUE(DescriptiveMeasure)
    STEPSCHEMA_SELECT_VALUE(LengthMeasure)
    STEPSCHEMA_SELECT_VALUE(MassMeasure)
    STEPSCHEMA_SELECT_VALUE(NonNegativeLengthMeasure)
    STEPSCHEMA_SELECT_VALUE(NumericMeasure)
    STEPSCHEMA_SELECT_VALUE(ParameterValue)
    STEPSCHEMA_SELECT_VALUE(PlaneAngleMeasure)
    STEPSCHEMA_SELECT_VALUE(PositiveLengthMeasure)
    STEPSCHEMA_SELECT_VALUE(PositivePlaneAngleMeasure)
    STEPSCHEMA_SELECT_VALUE(PositiveRatioMeasure)
    STEPSCHEMA_SELECT_VALUE(RatioMeasure)
    STEPSCHEMA_SELECT_VALUE(SolidAngleMeasure)
    STEPSCHEMA_SELECT_VALUE(TimeMeasure)
    STEPSCHEMA_SELECT_VALUE(VolumeMeasure)
};

} // namespace orvek::internal
