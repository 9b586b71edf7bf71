#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! The lower and upper deviation of a dimension.
struct STEPSchema_ToleranceValue : STEPSchema_BaseEntity
{
    boost::intrusive_ptr<STEPSchema_MeasureWithUnit> lower_bound;
    boost::intrusive_ptr<STEPSchema_MeasureWithUnit> upper_bound;

    STEPSCHEMA_ENTITY(ToleranceValue, "TOLERANCE_VALUE", "TLRVL", (), (lower_bound, upper_bound))
};

} // namespace orvek::internal
