#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A count.
struct STEPSchema_CountMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(CountMeasureEntity, "COUNT_MEASURE")
};

} // namespace orvek::internal
