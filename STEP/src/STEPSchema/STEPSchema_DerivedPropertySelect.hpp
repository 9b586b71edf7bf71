#pragma once

#include <STEPSchema/STEPSchema_Select.hpp>

namespace orvek::internal {

//! What can be of the kind that a general property names.
struct STEPSchema_DerivedPropertySelect : P21Schema_BaseSelect
{
    using P21Schema_BaseSelect::P21Schema_BaseSelect;

    STEPSCHEMA_SELECT_ENTITY(DimensionalLocation)
    STEPSCHEMA_SELECT_ENTITY(DimensionalSize)
    STEPSCHEMA_SELECT_ENTITY(GeometricTolerance)
    STEPSCHEMA_SELECT_ENTITY(PropertyDefinition)
};

} // namespace orvek::internal
