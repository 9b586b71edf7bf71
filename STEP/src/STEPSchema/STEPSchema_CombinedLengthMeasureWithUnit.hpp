#pragma once

#include <STEPSchema/STEPSchema_LengthMeasureWithUnit.hpp>
#include <STEPSchema/STEPSchema_RepresentationItem.hpp>

namespace orvek::internal {

//! A length that is also a representation item, as the value of a dimension is.
struct STEPSchema_CombinedLengthMeasureWithUnit : STEPSchema_LengthMeasureWithUnit,
                                                  STEPSchema_RepresentationItem,
                                                  P21Schema_CombinedEntity
{
    STEPSCHEMA_COMPLEX_INSTANCE(CombinedLengthMeasureWithUnit, (LengthMeasureWithUnit, RepresentationItem))
};

} // namespace orvek::internal
