#pragma once

#include <STEPSchema/STEPSchema_BaseEntity.hpp>

namespace orvek::internal {

//! A value given in words.
struct STEPSchema_DescriptiveMeasureEntity : STEPSchema_BaseEntity, P21Schema_ValueEntity<Base_String>
{
    STEPSCHEMA_TYPED_VALUE(DescriptiveMeasureEntity, "DESCRIPTIVE_MEASURE")
};

} // namespace orvek::internal
