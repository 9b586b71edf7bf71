#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A mass.
struct STEPSchema_MassMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<double>
{
    STEPSCHEMA_TYPED_VALUE(MassMeasureEntity, "MASS_MEASURE")
};

} // namespace orvek::internal
