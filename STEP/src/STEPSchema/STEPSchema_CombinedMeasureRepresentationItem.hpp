#pragma once

#include <STEPSchema/STEPSchema_MeasureRepresentationItem.hpp>

namespace orvek::internal {

//! A named value whose quantity and qualifiers are partial entities.
struct STEPSchema_CombinedMeasureRepresentationItem : STEPSchema_MeasureRepresentationItem, P21Schema_CombinedEntity
{
    STEPSCHEMA_COMPLEX_INSTANCE(CombinedMeasureRepresentationItem, (MeasureRepresentationItem))
};

} // namespace orvek::internal
